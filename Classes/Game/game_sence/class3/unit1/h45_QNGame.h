// The family photo game's data: its members, the lengths of its sounds and its grades, read from the item
// data file, and the choice, grade by grade, of who stands in the photo, who is missing and who is offered
// in the box.
#pragma once

#include "Game/publicClass/h45_XMLParserUtil.h"

namespace game {

// One family member: what the item data says of it, and where it is in the current grade.
struct h45_QNRole {
    enum State : int {
        kOutOfPlay = 0xEEEE,
        kPlaced = 0xEEEF,  // dropped into a place by the child
        kInBox = 0xEEF0,
        kStanding = 0xEEF1,  // in the photo from the start of the grade
    };

    std::string m_ID;
    int m_RoleType = 0;
    std::string m_Img;
    std::string m_WordImg;
    std::string m_WordBoard;
    std::string m_OutLineImg;
    std::string m_AnimationWait;
    std::string m_AnimationSpeak;
    std::string m_AnimationHappy;
    std::string m_AnimationAnger;
    std::string m_SoundWord;
    std::string m_SoundWord2;
    std::string m_SoundWord3;

    Vec2 m_BoxPos;
    Vec2 m_PhotoPos;  // in the main design
    int m_State = kOutOfPlay;
    bool m_IsMoving = false;
};

struct h45_QNGrade {
    std::string m_ID;
    int m_Grade = 0;
    int m_ScreenAllRoleCount = 0;
    int m_ScreenLackRoleCount = 0;
    int m_BoxRoleCount = 0;
};

class h45_QNGame {
public:
    using Ids = std::vector<std::string>;

    static constexpr const char* kMe = "role-me";
    static constexpr const char* kItemData = "qel_famliy/itemData.xml";

    static void Init();
    // Every entry into the game loads everything again.
    static void LoadGameData();
    // False, with a log line, when the item data has no grade at or below it; nothing is chosen then.
    static bool ResetCurGradeData(int grade);
    static void RandomGetIDS(Ids& dst, const Ids& src, int count);
    static void ResetRolesPosition(const Ids& ids);
    static void Grade0Set();
    static void Release();

    // Null for an id that the item data lacks.
    static h45_QNRole* role(const std::string& id);
    // 0 for a sound that the item data does not time.
    static float playTime(const std::string& sound);
    static const h45_QNGrade* grade(int number);

    static inline std::unique_ptr<h45_XMLParserUtil> m_XMLLoader;
    static inline std::map<std::string, std::unique_ptr<h45_QNRole>> m_Roles;
    static inline Ids m_RolesID;
    static inline std::map<std::string, float> m_Sound2PlayTime;
    static inline std::map<int, std::unique_ptr<h45_QNGrade>> m_Grades;

    static inline int m_CurGrade = 0;
    static inline Ids m_CurGradeAllPhotoRolesID;
    static inline Ids m_CurGradeScreenLackRolesID;
    static inline Ids m_CurGradeScreenViewRolesID;
    static inline Ids m_CurGradeOtherRolesID;
    static inline Ids m_CurGradeBoxRoleID;
    static inline Ids m_CurGradeBoxExceptLackRolesID;
};

// An integer in [a, b].
int _h45getRandom(int a, int b);

}  // namespace game
