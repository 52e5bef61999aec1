// The family photo game's data: its members, the lengths of its sounds and its grades, read from the item
// data file, and the choice, grade by grade, of who stands in the photo, who is missing and who is offered
// in the box. The game holds its own, and loads it on every entry.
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

    void Init();
    void LoadGameData();
    // False, with a log line, when the item data has no grade at or below it; nothing is chosen then.
    bool ResetCurGradeData(int grade);
    static void RandomGetIDS(Ids& dst, const Ids& src, int count);
    void ResetRolesPosition(const Ids& ids);
    void Grade0Set();
    void Release();

    // Null for an id that the item data lacks.
    h45_QNRole* role(const std::string& id);
    const h45_QNRole* role(const std::string& id) const { return const_cast<h45_QNGame*>(this)->role(id); }
    // 0 for a sound that the item data does not time.
    float playTime(const std::string& sound) const;
    const h45_QNGrade* grade(int number) const;

    std::unique_ptr<h45_XMLParserUtil> m_XMLLoader;
    std::map<std::string, std::unique_ptr<h45_QNRole>> m_Roles;
    Ids m_RolesID;
    std::map<std::string, float> m_Sound2PlayTime;
    std::map<int, std::unique_ptr<h45_QNGrade>> m_Grades;

    int m_CurGrade = 0;
    Ids m_CurGradeAllPhotoRolesID;
    Ids m_CurGradeScreenLackRolesID;
    Ids m_CurGradeScreenViewRolesID;
    Ids m_CurGradeOtherRolesID;
    Ids m_CurGradeBoxRoleID;
    Ids m_CurGradeBoxExceptLackRolesID;
};

// An integer in [a, b].
int _h45getRandom(int a, int b);

}  // namespace game
