/*
 * Reads the members, sound lengths and grades from the item data, then deals out the members for
 * one grade. LoadGameData() has to run before ResetCurGradeData(), which draws the photo from the
 * pool, the missing from the photo, and the rest of the box from those left over. The lists hold
 * ids, while m_Roles owns the records. Since m_RolesID takes only ids that have a record, the
 * dealing code uses role(id) without a null check.
 */
#include "Game/game_sence/class3/unit1/h45_QNGame.h"

namespace game {
namespace {

bool contains(const h45_QNGame::Ids& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// A missing key gives a reference to one static empty string, which outlives the call. number()
// therefore reads a missing or non-numeric value as 0.
const std::string& field(const h45_XMLParserUtil::Entity& entity, const std::string& key) {
    static const std::string kNone;
    const auto found = entity.find(key);
    return found == entity.end() ? kNone : found->second;
}

int number(const h45_XMLParserUtil::Entity& entity, const std::string& key) {
    return std::atoi(field(entity, key).c_str());
}

}  // namespace

int _h45getRandom(int a, int b) {
    // b must not be below a: with b = a - 1 the remainder would divide by zero. For (0, 1) the
    // draw is taken modulo 2, giving 0 or 1.
    return a + rng::draw() % (b - a + 1);
}

// The tables are emptied because loading uses try_emplace, which would keep old records. Clearing
// m_Roles ends the life of any role pointer given out earlier.
void h45_QNGame::Init() {
    rng::seedFromClock();
    m_XMLLoader = std::make_unique<h45_XMLParserUtil>(kItemData);
    m_Roles.clear();
    m_RolesID.clear();
    m_Sound2PlayTime.clear();
    m_Grades.clear();
}

void h45_QNGame::LoadGameData() {
    Init();
    debugLog("XML Will Load");
    m_XMLLoader->ParseXMLDom();
    debugLog("XML File Load And Parse Is Success");

    for (const auto& entity : m_XMLLoader->GetEntityListByName("QNRole")) {
        auto role = std::make_unique<h45_QNRole>(h45_QNRole{
            .m_ID = field(entity, "m_ID"),
            .m_RoleType = number(entity, "m_RoleType"),
            .m_Img = field(entity, "m_Img"),
            .m_WordImg = field(entity, "m_WordImg"),
            .m_WordBoard = field(entity, "m_WordBoard"),
            .m_OutLineImg = field(entity, "m_OutLineImg"),
            .m_AnimationWait = field(entity, "m_AnimationWait"),
            .m_AnimationSpeak = field(entity, "m_AnimationSpeak"),
            .m_AnimationHappy = field(entity, "m_AnimationHappy"),
            .m_AnimationAnger = field(entity, "m_AnimationAnger"),
            .m_SoundWord = field(entity, "m_SoundWord"),
            .m_SoundWord2 = field(entity, "m_SoundWord2"),
            .m_SoundWord3 = field(entity, "m_SoundWord3"),
        });
        // Copied before the move below, after which role no longer holds the record.
        const std::string id = role->m_ID;
        // A second member of one id would be drawn from the pool but has no record.
        if (m_Roles.try_emplace(id, std::move(role)).second) m_RolesID.push_back(id);
    }
    // Lengths lose their fraction, so 2.8 is stored as 2. For a repeated name the first entry
    // counts.
    for (const auto& entity : m_XMLLoader->GetEntityListByName("Sound"))
        m_Sound2PlayTime.try_emplace(field(entity, "m_SoundName"),
                                     std::trunc(float(std::atof(field(entity, "m_PlayTime").c_str()))));
    for (const auto& entity : m_XMLLoader->GetEntityListByName("QNGrade")) {
        auto grade = std::make_unique<h45_QNGrade>(h45_QNGrade{
            .m_ID = field(entity, "m_ID"),
            .m_Grade = number(entity, "m_Grade"),
            .m_ScreenAllRoleCount = number(entity, "m_ScreenAllRoleCount"),
            .m_ScreenLackRoleCount = number(entity, "m_ScreenLackRoleCount"),
            .m_BoxRoleCount = number(entity, "m_BoxRoleCount"),
        });
        m_Grades.try_emplace(grade->m_Grade, std::move(grade));
    }
}

h45_QNRole* h45_QNGame::role(const std::string& id) {
    const auto found = m_Roles.find(id);
    return found == m_Roles.end() ? nullptr : found->second.get();
}

float h45_QNGame::playTime(const std::string& sound) const {
    const auto found = m_Sound2PlayTime.find(sound);
    return found == m_Sound2PlayTime.end() ? 0 : found->second;
}

const h45_QNGrade* h45_QNGame::grade(int number) const {
    const auto found = m_Grades.find(number);
    return found == m_Grades.end() ? nullptr : found->second.get();
}

bool h45_QNGame::ResetCurGradeData(int wanted) {
    // The nearest record at or below the grade asked for.
    const auto above = m_Grades.upper_bound(std::max(wanted, 0));
    // above is the first record past the wanted grade, so the one before it is used. With grades
    // 0, 1 and 3, asking for 2 finds 3 and steps back to 1. If there is nothing to step back to,
    // the grade's lists stay as they were.
    if (above == m_Grades.begin()) {
        debugLog("the family game has no grade {}", wanted);
        return false;
    }
    const h45_QNGrade& record = *std::prev(above)->second;
    m_CurGrade = record.m_Grade;

    // Needed although RandomGetIDS() clears its target, because it returns before doing so when
    // the source is empty, and the other lists are only appended to.
    for (Ids* list : {&m_CurGradeAllPhotoRolesID, &m_CurGradeScreenLackRolesID, &m_CurGradeScreenViewRolesID,
                      &m_CurGradeOtherRolesID, &m_CurGradeBoxRoleID, &m_CurGradeBoxExceptLackRolesID})
        list->clear();

    Ids pool = m_RolesID;
    // After grade 0, kMe leaves the pool and so appears in neither the photo nor the box. Everyone
    // is put out of play first, and those chosen get their state at the end.
    if (m_CurGrade != 0) {
        for (const std::string& id : pool) role(id)->m_State = h45_QNRole::kOutOfPlay;
        if (const auto me = std::ranges::find(pool, kMe); me != pool.end()) pool.erase(me);
    }
    // With a pool of 8 and counts of 5, 2 and 4, the photo gets 5, of whom 2 are missing. That
    // leaves 3 others, and 4 - 2 = 2 of them join the missing in the box.
    RandomGetIDS(m_CurGradeAllPhotoRolesID, pool, record.m_ScreenAllRoleCount);
    RandomGetIDS(m_CurGradeScreenLackRolesID, m_CurGradeAllPhotoRolesID, record.m_ScreenLackRoleCount);
    for (const std::string& id : pool)
        if (!contains(m_CurGradeAllPhotoRolesID, id)) m_CurGradeOtherRolesID.push_back(id);
    RandomGetIDS(m_CurGradeBoxRoleID, m_CurGradeOtherRolesID,
                 record.m_BoxRoleCount - int(m_CurGradeScreenLackRolesID.size()));
    m_CurGradeBoxRoleID.insert(m_CurGradeBoxRoleID.end(), m_CurGradeScreenLackRolesID.begin(),
                               m_CurGradeScreenLackRolesID.end());
    for (const std::string& id : m_CurGradeAllPhotoRolesID)
        if (!contains(m_CurGradeScreenLackRolesID, id)) m_CurGradeScreenViewRolesID.push_back(id);
    for (const std::string& id : m_CurGradeBoxRoleID)
        if (!contains(m_CurGradeScreenLackRolesID, id)) m_CurGradeBoxExceptLackRolesID.push_back(id);
    // Has to come before the positions are given out, since they follow the order of the list.
    if (m_CurGrade == 0) Grade0Set();
    ResetRolesPosition(m_CurGradeAllPhotoRolesID);
    for (const std::string& id : m_CurGradeScreenViewRolesID) role(id)->m_State = h45_QNRole::kStanding;
    for (const std::string& id : m_CurGradeBoxRoleID) role(id)->m_State = h45_QNRole::kInBox;
    return true;
}

// Picks by index without repeats, drawing again when an index is taken. Capping the count at the
// size of src lets that loop end. dst and src must be different lists, because dst is cleared
// first.
void h45_QNGame::RandomGetIDS(Ids& dst, const Ids& src, int count) {
    if (src.empty()) return;
    dst.clear();
    std::vector<bool> taken(src.size());
    for (int pick = 0; pick < std::min(count, int(src.size())); ++pick) {
        int index = 0;
        do index = _h45getRandom(0, int(src.size()) - 1);
        while (taken[index]);
        taken[index] = true;
        dst.push_back(src[index]);
    }
}

// Up to two members share one row at 650; more are split, with the odd one on top. Five members
// give a top row at x 623, 1023 and 1423, and a lower row at 823 and 1223.
void h45_QNGame::ResetRolesPosition(const Ids& ids) {
    constexpr int kApart = 400;
    constexpr float kMiddle = 1023;
    const int n = int(ids.size());
    const auto row = [&](int from, int count, float y) {
        for (int j = 0; j < count; ++j)
            role(ids[from + j])->m_PhotoPos = {kMiddle - kApart * (count - 1) / 2 + float(kApart * j), y};
    };
    if (n <= 2) return row(0, n, 650);
    const int top = (n + 1) / 2;
    row(0, top, 825);
    row(top, n - top, 520);
}

// Swaps kMe into the last position, which becomes the right end of the last row. If he is absent
// or already last, nothing changes.
void h45_QNGame::Grade0Set() {
    Ids& photo = m_CurGradeAllPhotoRolesID;
    const auto me = std::ranges::find(photo, kMe);
    if (me != photo.end() && me != photo.end() - 1) std::iter_swap(me, photo.end() - 1);
}

// Role pointers end here. The lists of the current grade keep their ids, but role() returns null
// for them until the data is loaded again.
void h45_QNGame::Release() {
    m_XMLLoader.reset();
    m_Roles.clear();
    m_Grades.clear();
    m_Sound2PlayTime.clear();
    m_RolesID.clear();
}

}  // namespace game
