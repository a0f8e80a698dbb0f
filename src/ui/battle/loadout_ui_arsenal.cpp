/*
 * Fills the weapon lists of the loadout screen and carries a choice from a tapped row into the
 * loadout and the stored settings. OpenArsenal sets targetSlot, SelectWeaponEntry records the
 * pending entry, and FinalizeSelection puts it in place and saves it, while BackSelection drops
 * it. The PLACES table ties a key to its loadout member, list and ad setting. A large gear piece
 * sits in gear2 and leaves gear3 empty, a rule that drawing, placing and saving share.
 */
#include <algorithm>
#include <iterator>
#include <string_view>

#include "ads/ad_mgr_helper.h"
#include "ads/weapon_selected_ad.h"
#include "engine/core.h"
#include "engine/platform/stored_settings.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "net/web/config_dyncmic_client.h"
#include "ui/battle/loadout_ui.h"
#include "ui/run_forever.h"

namespace anvil {
namespace {

using EntryPtr = WeaponManager::EntryPtr;
using LoadoutSet = WeaponManager::LoadoutSet;
using WeaponSlot = WeaponManager::WeaponSlot;

/// One of the five places of a loadout. Its key is also the name of its stored setting.
struct Place {
    std::string_view key;
    EntryPtr LoadoutSet::*entry;
    // The three gear places share one list, and PutIntoLoadout recognises a gear place by it.
    Ref<RectTransform> LoadoutUi::*list;
    int ConfigDyncmicClient::*placement;
};

constexpr Place PLACES[] = {
    {"primary", &LoadoutSet::primary, &LoadoutUi::primaryContainer, &ConfigDyncmicClient::EnableADBattleSelect1},
    {"secondary", &LoadoutSet::secondary, &LoadoutUi::secondaryContainer, &ConfigDyncmicClient::EnableADBattleSelect2},
    {"gear1", &LoadoutSet::gear1, &LoadoutUi::gearContainer, &ConfigDyncmicClient::EnableADBattleSelect3},
    {"gear2", &LoadoutSet::gear2, &LoadoutUi::gearContainer, &ConfigDyncmicClient::EnableADBattleSelect4},
    {"gear3", &LoadoutSet::gear3, &LoadoutUi::gearContainer, &ConfigDyncmicClient::EnableADBattleSelect5},
};

// Stored for an empty place. Real positions start at 0, so the two cannot be confused.
constexpr int NO_ENTRY = -1;

const Place* PlaceOf(std::string_view key) {
    const Place* place = std::ranges::find(PLACES, key, &Place::key);
    return place == std::end(PLACES) ? nullptr : place;
}

// The result is an index into the catalogue, so the third weapon gives 2. A stored index keeps its
// meaning only while the catalogue keeps its order.
int PositionInCatalogue(const EntryPtr& entry) {
    if (!WeaponManager::instance) return NO_ENTRY;
    const std::vector<EntryPtr>& catalogue = WeaponManager::instance->weapons;
    const auto found = std::ranges::find(catalogue, entry);
    return found == catalogue.end() ? NO_ENTRY : static_cast<int>(found - catalogue.begin());
}

bool IsSmallEntry(const EntryPtr& entry) {
    return entry && !LoadoutUi::IsLargeEntry(entry);
}

}  // namespace

// Primary weapons count as large too, so a caller that means gear has to check the place as well.
// Null is not large.
bool LoadoutUi::IsLargeEntry(const EntryPtr& entry) {
    return entry && (entry->slot == WeaponSlot::Primary || entry->slot == WeaponSlot::LargeGear);
}

void LoadoutUi::SetupGameUi() {
    SetupLoadout();
    LoadDefaultLoadout();
    UpdateLoadout();
}

void LoadoutUi::SetupLoadout() {
    // Each list begins with an authored row, the one that offers an empty place.
    const float aspect = gearContainer->Object().Children().at(0)->Require<AspectFitter>().aspectRatio;
    // The row height follows from width and aspect ratio: a width of 300, an aspect of 3 and a
    // padding of 10 give a step of 110. All three lists use the step measured on the gear list.
    const float rowStep = gearContainer->Size().x / aspect + LOADOUT_ITEM_PADDING;
    FillList(*primaryContainer, {WeaponSlot::Primary}, rowStep);
    FillList(*secondaryContainer, {WeaponSlot::Secondary}, rowStep);
    FillList(*gearContainer, {WeaponSlot::Gear, WeaponSlot::LargeGear}, rowStep);
    scrollIndicator->Object().SetActive(false);
}

void LoadoutUi::FillList(RectTransform& list, std::initializer_list<WeaponSlot> slots, float rowStep) {
    // Starting one step down leaves room for the authored row.
    float offset = rowStep;
    for (const WeaponSlot slot : slots) {
        std::vector<EntryPtr> entries = WeaponManager::GetWeaponEntriesOfSlot(slot);
        // This sorts a copy, so the catalogue order behind the stored positions is untouched.
        // Entries with equal ADTimes keep their order.
        std::ranges::stable_sort(entries, {}, &WeaponManager::WeaponEntry::ADTimes);
        for (const EntryPtr& entry : entries) {
            // Skipped before the offset moves, so a hidden entry leaves no gap.
            if (entry->hidden) continue;
            AddArsenalButton(entry, offset, list);
            offset += rowStep;
        }
    }
    // With a step of 110 and two added rows the offset ends at 330, and a padding of 10 makes the
    // list 340 high.
    list.SetSize({list.Size().x, offset + LOADOUT_ITEM_PADDING});
}

void LoadoutUi::AddArsenalButton(const EntryPtr& entry, float offset, RectTransform& list) {
    SceneObject& button = (IsLargeEntry(entry) ? largeButtonTemplate : smallButtonTemplate).Instantiate(&list.Object());
    UpdateLoadoutButton(button, entry);
    button.Require<Button>().clicked.Subscribe(
        this, [this, entry, tapped = Ref(&button)] { SelectWeaponEntry(entry, tapped); });
    RectTransform::Of(button).SetAnchoredPosition({0, -offset});
    // The count of watched ads finds its weapon by this name.
    button.name = entry->name;

    auto& badge = button.Require<WeaponSelectedAD>();
    badge.IsInit = true;
    badge.OnInit();
}

void LoadoutUi::LoadDefaultLoadout() {
    for (const Place& place : PLACES) loadout.*place.entry = DefaultSlotEntry(std::string(place.key));
}

// The primary place starts with the first catalogue entry if there is one; the other places start
// empty.
EntryPtr LoadoutUi::DefaultSlotEntry(const std::string& key) {
    const WeaponManager* catalogue = WeaponManager::instance;
    return key == "primary" && catalogue && !catalogue->weapons.empty() ? catalogue->weapons.front() : nullptr;
}

void LoadoutUi::UpdateLoadout() const {
    // A large piece in gear2 swaps both small buttons, gear2 and gear3, for the single large one.
    const bool large = IsLargeEntry(loadout.gear2);
    largeGear2Button->SetActive(large);
    gear2Button->SetActive(!large);
    gear3Button->SetActive(!large);

    UpdateLoadoutButton(*primaryButton, loadout.primary);
    UpdateLoadoutButton(*secondaryButton, loadout.secondary);
    UpdateLoadoutButton(*gear1Button, loadout.gear1);
    UpdateLoadoutButton(large ? *largeGear2Button : *gear2Button, loadout.gear2);
    UpdateLoadoutButton(*gear3Button, loadout.gear3);
}

void LoadoutUi::UpdateLoadoutButton(const SceneObject& button, const EntryPtr& entry) const {
    button.FindChild("Image")->Require<Image>().sprite = entry ? entry->image : nothingSprite;
    button.GetInChildren<Text>()->text = entry ? entry->name : "Nothing";
}

void LoadoutUi::OpenArsenal(const std::string& key) {
    targetSlot = key;
    ShowOverview(false);
    const Place* place = PlaceOf(key);
    if (!place) return;

    ActivateContainer(*(this->*place->list));
    // The fitted entry becomes the pending one, so confirming without a tap keeps it. The null
    // button skips the network check and the ad gate.
    SelectWeaponEntry(loadout.*place->entry, nullptr);
    AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().*place->placement);
}

void LoadoutUi::ActivateContainer(RectTransform& list) const {
    list.Object().SetActive(true);
    if (auto* view = list.Object().GetInParents<ScrollView>()) view->content = list;
    if (list.Size().y > Canvas::Area().height) scrollIndicator->Object().SetActive(true);
}

void LoadoutUi::SelectWeaponEntry(const EntryPtr& entry, SceneObject* button) {
    if (button) {
        RunForever::CheckNetCondition();
        // A refused tap returns before anything is assigned, which leaves the earlier choice
        // pending and in the inspector. An empty choice has no name to check and passes.
        if (entry && !PassAdGate(entry->name, *button)) return;
    }
    inspectorImage->sprite = entry ? entry->image : nothingSprite;
    selectedWeaponEntry = entry;
}

// True lets the tap select its weapon. Starting an ad still answers false, so that tap chooses
// nothing.
bool LoadoutUi::PassAdGate(const std::string& weaponName, SceneObject& button) {
    const ConfigDyncmicClient& config = ConfigDyncmicClient::ins();
    if (!config.EnableADReward || !config.WillWatchAD(weaponName)) return true;

    Log::Info("AD:{} would watch ad", weaponName);
    if (RunForever::HasTimesLimitUp(weaponName)) {
        Log::Info("AD:{} has been watch ad", weaponName);
        return true;
    }
    Log::Info("AD:{} start play ad", weaponName);
    last_ad_ui_object = button;
    if (RunForever::NetError || !AdMgrHelper::ShowReward()) ShowNetError();
    return false;
}

void LoadoutUi::FinalizeSelection() {
    AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADBattleSelectUIOK);
    // PutIntoLoadout reads targetSlot, so the slot is cleared last. It returns the key to save
    // under, which is gear2 when a large piece was chosen for gear1 or gear3.
    SaveDefaultSlotEntry(PutIntoLoadout(selectedWeaponEntry), selectedWeaponEntry);
    ShowOverview(true);
    UpdateLoadout();
    targetSlot.clear();
}

std::string LoadoutUi::PutIntoLoadout(const EntryPtr& entry) {
    const Place* place = PlaceOf(targetSlot);
    if (!place) return targetSlot;
    if (place->list != &LoadoutUi::gearContainer || !IsLargeEntry(entry)) {
        loadout.*place->entry = entry;
        return targetSlot;
    }

    // The place that the player was filling takes one of the pieces that the large one pushes out.
    if (place->entry == &LoadoutSet::gear1) {
        // This must run before gear2 and gear3 are overwritten. With small pieces A in gear2 and B
        // in gear3, a large L chosen for gear1 gives A, L and nothing, and B is dropped. If gear2
        // held a large piece and gear3 nothing, gear1 ends up empty.
        loadout.gear1 = IsSmallEntry(loadout.gear2)   ? loadout.gear2
                        : IsSmallEntry(loadout.gear3) ? loadout.gear3
                                                      : nullptr;
    }
    loadout.gear2 = entry;
    loadout.gear3 = nullptr;
    return "gear2";
}

void LoadoutUi::SaveDefaultSlotEntry(const std::string& key, const EntryPtr& entry) {
    StoredSettings::SetInt(key, PositionInCatalogue(entry));
    // The stored gear3 has to follow the loadout, where the large piece has just emptied it.
    if (key == "gear2" && IsLargeEntry(entry)) StoredSettings::SetInt("gear3", NO_ENTRY);
    StoredSettings::Save();
}

void LoadoutUi::BackSelection() {
    targetSlot.clear();
    selectedWeaponEntry = nullptr;
    ShowOverview(true);
    if (RunForever::NetError) RunForever::CheckNetCondition();
    AdMgrHelper::ShowADGeneral(ConfigDyncmicClient::ins().EnableADBattleSelectUIBack);
}

}  // namespace anvil
