/*
 * Turns the two tag texts back into a battle, or into null if anything in them does not fit. Each
 * text is parsed in place, a TagReader walks the shared field lists over the elements, takeLists
 * moves the converted values into the battle, and the checks run last on the finished data. A
 * failed requirement throws Unreadable, which readSavedTexts catches along with the parser's own
 * error, so no half-filled battle gets out.
 */
#include <rapidxml/rapidxml.hpp>

#include <charconv>

#include "battle/save/SavedFields.h"
#include "battle/save/SavedText.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace emberlyn {
namespace {

using Element = rapidxml::xml_node<>;

/// Ends the reading; it never leaves this file.
struct Unreadable {
    // Points to a string literal, either a tag name or a short description, so it stays valid
    // while the stack unwinds.
    const char* what;
};

void require(bool condition, const char* what) {
    if (!condition) throw Unreadable{what};
}

/// Fills a record from the children of one element.
class TagReader final {
public:
    explicit TagReader(const Element& element) : element_(element) {}

    void field(const char* name, auto& value) const { TagReader(child(name)).read(value); }

    // The fallback covers only a missing element. One that is present must still parse, or the
    // save is refused.
    template <class T>
    void optional(const char* name, T& value, const T& fallback) const {
        value = fallback;
        if (element_.first_node(name)) field(name, value);
    }

    // The value is a copy that the parsed number overwrites, so the member itself changes only
    // through the setter.
    void property(const char* name, int value, const auto& set) const {
        field(name, value);
        set(value);
    }

    // The element around the list must exist even when the list is empty; the writer puts it there
    // in both cases.
    void list(const char* name, const char* itemName, auto& items) const {
        TagReader(child(name)).readItems(itemName, items);
    }

    /// The monster took them when it was made.
    void skillTexts(const Monster&) const {}

private:
    const Element& child(const char* name) const {
        const Element* found = element_.first_node(name);
        require(found, name);
        return *found;
    }

    std::string_view text() const { return {element_.value(), element_.value_size()}; }

    void readItems(const char* itemName, auto& items) const {
        // An object just created may already hold items, and those from the file must replace
        // them, not follow them.
        items.clear();
        for (const Element* item = element_.first_node(itemName); item;
             item = item->next_sibling()) {
            TagReader(*item).read(items.emplace_back());
        }
    }

    template <class T>
    void read(T& value) const {
        // An enumerator is stored as its number. The limits on GameState and on the orbs are
        // applied later, by checkPlayable and checkBoard.
        if constexpr (std::is_enum_v<T>) {
            int number = 0;
            read(number);
            value = static_cast<T>(number);
        } else if constexpr (std::is_arithmetic_v<T>) {
            const std::string_view digits = text();
            const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
            // The whole text has to be one number in range: "12" passes, while an empty text, "12
            // " and "1x" fail. The parser also accepts "nan" and "inf" for a float, hence the last
            // condition.
            require(error == std::errc() && end == digits.end() && std::isfinite(value),
                    "a number");
        } else {
            saved::fields(*this, value);
        }
    }
    // Only the exact text "true" counts; anything else reads as false and is not an error.
    void read(bool& value) const { value = text() == "true"; }
    void read(std::string& value) const { value = text(); }
    void read(GameData::Wave& wave) const { readItems("Monster", wave); }

    void read(Ref<MonsterDebuffer>& debuffer) const {
        debuffer = MonsterDebuffer::create();
        saved::fields(*this, *debuffer);
    }

    // The skill texts can only be given at creation, so they are read first and the remaining
    // fields afterwards. A missing text counts as empty.
    void read(Ref<Monster>& monster) const {
        MonsterTraits skills;
        optional("PSkillInfo", skills.pSkillInfo, {});
        optional("ESkillInfo", skills.eSkillInfo, {});
        optional("UsedESkillInfo", skills.usedESkillInfo, {});
        monster = Monster::create(skills);
        require(monster != nullptr, "Monster");
        saved::fields(*this, *monster);
        // Has to precede the check below: a monster that is no longer alive gets a status that
        // passes, whatever the file said.
        if (!monster->isAlive()) monster->captureStatus = CaptureStatus::NothingToDrop;
        // The turn would wait for ever for a drop that is never collected.
        require(monster->captureStatus != CaptureStatus::Running &&
                    (monster->captureStatus != CaptureStatus::Pending || monster->canCapture),
                "CaptureStatus");
    }

    void read(Ref<Teammate>& teammate) const {
        // What the portrait and the skills are built from; the cool-down keeps it uncharged.
        TeammateProfile profile{.coolDown = 1};
        // The tags here are the same as in the field list for Teammate, which reads them a second
        // time below and overwrites whatever creation derived from the profile.
        field("TeammateID", profile.teammateID);
        field("LeaderSkillID", profile.leaderSkillID);
        field("ActiveSkillID", profile.activeSkillID);
        list("TeammateAttributes", "TeammateAttribute", profile.attributes);
        list("TeammateFactions", "TeammateFaction", profile.factions);
        teammate = Teammate::create(profile);
        require(teammate != nullptr, "Teammate");
        saved::fields(*this, *teammate);
        // The leader skills run again when the battle resumes.
        teammate->leaderSkillBufferHPFactor = 1;
        teammate->leaderSkillBufferAttackFactor = 1;
        teammate->leaderSkillBufferRecoveryFactor = 1;
    }

    const Element& element_;
};

/// The parser recurses, so a text nested far deeper than any battle must not reach it.
bool isShallow(std::string_view text) {
    constexpr int kMaxDepth = 200;
    int depth = 0;
    // Each '<' before a '/' closes a level and any other opens one: for <a><b></b> the depth goes
    // 1, 2, 1. An empty text makes size() - 1 wrap round to npos, which find also returns, so the
    // loop does not start. A '<' as the last character ends it before at + 1 is looked at.
    for (size_t at = text.find('<'); at < text.size() - 1; at = text.find('<', at + 1)) {
        depth = text[at + 1] == '/' ? std::max(depth - 1, 0) : depth + 1;
        if (depth > kMaxDepth) return false;
    }
    return true;
}

// The parser writes into the text and its nodes point there, so the text and the document must
// both outlive the returned reader. Flag 0 turns character references back into characters and
// keeps the blanks around a text.
TagReader parseRoot(rapidxml::xml_document<>& document, std::string& text) {
    require(isShallow(text), "nesting");
    document.parse<0>(text.data());
    require(document.first_node(), "GameData");
    return TagReader(*document.first_node());
}

bool isPointID(int id, const GameData& data) {
    return id >= 0 && id < std::ssize(data.points);
}

// Keeps the order and any repeated ids. On an empty board no id is valid, so only an empty path
// passes.
std::vector<int> idsOf(const std::vector<GridPoint>& path, const GameData& data) {
    std::vector<int> ids;
    for (const GridPoint& point : path) {
        require(isPointID(point.pointID, data), "PointID");
        ids.push_back(point.pointID);
    }
    return ids;
}

void checkBoard(const GameData& data) {
    // A battle that is saved before its scene opens has no board yet.
    require(data.points.empty() || data.points.size() == kGridPointCount, "Points");
    // A point's id must equal its position, because ids are used as indexes into the board.
    for (int id = 0; const GridPoint& point : data.points) {
        require(point.pointID == id++ && isOrb(point.gridPointAttribute), "Points");
    }
    for (const GridPoint& point : data.allTouchedPtsOrderInOneTurn) {
        require(isPointID(point.pointID, data) && isOrb(point.gridPointAttribute), "turn order");
    }
    constexpr float kLongestWait = 600;
    for (const float seconds : {data.touchCountDownSecond, data.firstJointRegenCoolDownSecond}) {
        // Both ends are allowed: 0 and 600 pass, -1 and 601 do not.
        require(seconds >= 0 && seconds <= kLongestWait, "seconds");
    }
}

/// A matching digest shows that the text is whole, not that it makes sense.
void checkPlayable(const GameData& data) {
    require(isResumable(data.gameState), "GameState");
    require(data.teammates.size() == GameData::kTeamSlots, "Teammates");
    // damageByTeamHP scales with these two values, so a battle without any total HP must not get
    // through.
    require(data.totalBufferHP > 0 && data.getCurrentHP() >= 0, "HP");
    require(data.showingCredit >= 0, "ShowingCredit");
    for (const Ref<Teammate>& teammate : data.teammates) {
        require(teammate->hp >= 0 && teammate->activeSkillBufferHPFactor > 0, "a teammate's HP");
    }
    checkBoard(data);
    require(!data.gameDataHaveError(), "battle");
}

// Needs both files read, since MaxWave comes from one and the waves from the other, and the ids
// are checked against the points. The range check guards the index below: wave 2 of 3 replaces
// index 1, and the other waves stay as the constant file has them.
void takeLists(GameData& data, saved::StateLists& lists) {
    require(data.maxWave == std::ssize(data.perWaveMonsters), "MaxWave");
    require(data.currentWave >= 1 && data.currentWave <= data.maxWave, "CurrentWave");
    data.perWaveMonsters[data.currentWave - 1] = std::move(lists.currentWave);
    data.allRemainedTouchedPtsOrderInOneTurn = idsOf(lists.livePath, data);
    data.extraComboRegenOrder = idsOf(lists.extraComboPath, data);
    data.setCurrentHP(lists.currentHP);
    data.totalTeammateRecovery = std::max(data.totalTeammateRecovery, 0);
    data.totalTeammateBufferRecovery = std::max(data.totalTeammateBufferRecovery, 0);
    // A captured monster is made anew from its attribute and ID alone; everything else read for it
    // is dropped.
    for (Ref<Monster>& captured : data.capturedMonsters) {
        captured = Monster::create(
            {.attribute = captured->monsterAttribute, .monsterID = captured->monsterID});
    }
}

}  // namespace

// Saving and reading both ask this, so a step removed here also makes existing saves at that step
// unreadable. The range relies on the order in which GameState declares its steps: one inserted
// between PlayerTurn and AttacksReady becomes resumable.
bool isResumable(GameState state) {
    using enum GameState;
    return state == WavePrepare || (state >= PlayerTurn && state <= AttacksReady) ||
           state == QuestWon || state == PlayerDead;
}

// Takes the texts by value because parsing changes them. The battle gets copies of the strings, so
// nothing in it points into the texts once they are gone.
Ref<GameData> readSavedTexts(std::string stateText, std::string constantText) {
    try {
        const Ref<GameData> data = GameData::create();
        rapidxml::xml_document<> stateDocument, constantDocument;
        const TagReader state = parseRoot(stateDocument, stateText);
        const TagReader constant = parseRoot(constantDocument, constantText);
        saved::StateLists lists;
        saved::stateFields(state, *data, lists);
        saved::constantFields(constant, *data);
        takeLists(*data, lists);
        cutTextsToWidth(*data);
        checkPlayable(*data);
        return data;
    } catch (const rapidxml::parse_error& error) {
        logDebug("The saved battle does not parse: {}", error.what());
    } catch (const Unreadable& fault) {
        logDebug("The saved battle is unreadable: {}", fault.what);
    }
    return nullptr;
}

void cutTextsToWidth(GameData& data) {
    data.backgroundImageID =
        Utf8::cutToBytes(data.backgroundImageID, GameData::kBackgroundImageIDWidth);
    // These texts share one width; the background image has its own.
    for (std::string* text :
         {&data.areaID, &data.areaName, &data.questID, &data.questName, &data.subQuestID,
          &data.subQuestName, &data.friendID, &data.friendPlayerID, &data.friendName}) {
        *text = Utf8::cutToBytes(*text, GameData::kTextWidth);
    }
}

}  // namespace emberlyn
