/*
 * Plays the skin screen as one sequence re-entered each frame: close an open popup, settle on a
 * skin, bring up its tab, tap its cell, then leave by the back button. goal_ carries the choice
 * across frames, and isDone_ says there is nothing more to equip. Both are reset only on entry, so
 * a visit equips at most one skin.
 */
#include "app/autoplay/SkinPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/autoplay/AutoPlayRecord.h"
#include "engine/core/Runtime.h"
#include "game/data/model/PlayerDataManager.h"
#include "game/shell/EnumExtensions.h"
#include "game/skin/SkinManager.h"

namespace AutoPlay {
namespace {
using SkinType = SkinPlayer::SkinType;

constexpr SkinType kTypes[] = {SkinType::Ring, SkinType::Background, SkinType::Prize};
constexpr int kLookMinFrames = 40;
constexpr int kLookMaxFrames = 80;

const char* TabName(SkinType type) {
    switch (type) {
        case SkinType::Ring: return "typeTabRing";
        case SkinType::Background: return "typeTabBackground";
        case SkinType::Prize: return "typeTabPrize";
    }
    return "";
}

int EquippedId(SkinType type) {
    const PlayerDataManager& player = PlayerDataManager::Instance();
    switch (type) {
        case SkinType::Ring: return player.SelectRingSkinId();
        case SkinType::Background: return player.SelectBackgroundSkinId();
        case SkinType::Prize: return player.SelectPrizeSkinId();
    }
    return -1;
}
}  // namespace

void SkinPlayer::OnEnter(PlayContext& context) {
    goal_.reset();
    isDone_ = false;
    Rest(context, kLookMinFrames, kLookMaxFrames);
}

void SkinPlayer::Step(PlayContext& context) {
    const auto* manager = Engine::FindObjectOfType<Skin::SkinManager>();
    if (!manager || IsResting(context)) return;
    // While a popup is open only its close button is tried; goal_ is kept, so equipping goes on
    // afterwards.
    if (manager->popup && manager->popup->IsOpen()) {
        TapWhenNoticed(context, "btnClose");
        return;
    }
    if (!isDone_ && !goal_) {
        goal_ = ChooseSkin(context, *manager);
        // No choice ends the matter for this visit, so the chance in ChooseSkin is drawn once and
        // not again every frame.
        isDone_ = !goal_;
    }
    if (!isDone_) {
        Equip(context, *manager);
        return;
    }
    if (TapWhenNoticed(context, "btnBack")) {
        context.Say("goes back to the title");
        Rest(context, LeavingFrames, LeavingFrames);
    }
}

// A skin just acquired first; otherwise, at times, another one owned.
std::optional<SkinPlayer::Goal> SkinPlayer::ChooseSkin(PlayContext& context, const Skin::SkinManager& manager) const {
    const Data::Master::SkinMaster* master = manager.SkinMaster();
    if (!master) return std::nullopt;
    const PlayerDataManager& player = PlayerDataManager::Instance();
    const std::vector<int> owned = player.GetAllAcquiredSkinIds();
    std::vector<Goal> fresh, others;
    for (SkinType type : kTypes)
        for (int id : master->GetSkinIdList(type)) {
            if (player.IsNewSkinId(id))
                fresh.push_back({id, type});
            else if (id != EquippedId(type) && std::find(owned.begin(), owned.end(), id) != owned.end())
                others.push_back({id, type});
        }
    const std::vector<Goal>& pool = !fresh.empty() ? fresh : others;
    // The chance is drawn only when nothing is fresh. Returning on an empty pool also keeps the
    // index range below valid: a pool of 3 gives 0 to 2, an empty one would give 0 to -1.
    if (pool.empty() || (fresh.empty() && !context.Chance(ChangeOwnedSkinChance))) return std::nullopt;
    return pool[static_cast<std::size_t>(context.RandomInt(0, static_cast<int>(pool.size()) - 1))];
}

// On the goal's tab, a click on its cell equips it.
void SkinPlayer::Equip(PlayContext& context, const Skin::SkinManager& manager) {
    // Needs goal_ to be set, which Step ensures. Until the manager reports the goal's type, only
    // the tab is tapped and the cells are left alone.
    if (manager.NowSkinType() != goal_->type) {
        TapWhenNoticed(context, TabName(goal_->type));
        return;
    }
    for (const auto& ref : manager.elements) {
        const ListViewElement* cell = ref.Get();
        if (!cell || !cell->Object().ActiveInHierarchy() || cell->Id() != goal_->id) continue;
        // Already equipped: done without a tap, and nothing is added to the record.
        if (cell->IsSelected()) {
            isDone_ = true;
        } else if (TapWhenNoticed(context, cell->Object().Name())) {
            context.Record().AddEquip();
            context.Say("equips the " +
                        std::string(ExtensionMethods::EnumExtensions::Name(goal_->type).value_or("")) + " skin " +
                        std::to_string(goal_->id));
            isDone_ = true;
            Rest(context, kLookMinFrames, kLookMaxFrames);
        }
        // The cell is there but its reaction delay may still be running; going on to the line
        // after the loop would give up the goal before the tap.
        return;
    }
    isDone_ = true;  // not among the cells the list shows
}

}  // namespace AutoPlay
