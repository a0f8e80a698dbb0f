#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/key.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/widgets/sprite.h"

namespace anvil {

/// The catalogue of everything a soldier can carry, and the infantry classes of the online lobby.
class WeaponManager : public Component {
public:
    enum class WeaponSlot { Primary, Secondary, Gear, LargeGear };

    struct WeaponEntry {
        enum class GameUIType { Slot1, Slot2, Slot3, Slot4, Slot5 };

        std::string name = "Weapon";
        Sprite image{};
        /// Its root carries a `Weapon`.
        Template template_{};
        /// Optional: the same without the first-person parts, which a bot would only strip. A wave arms hundreds.
        Template thirdPersonTemplate{};
        WeaponSlot slot = WeaponSlot::Primary;
        /// Not offered on the loadout screen.
        bool hidden = false;
        /// The rewarded ads that unlock it; the loadout lists are ordered by this.
        int ADTimes = 0;
    };

    /// Loadouts, classes and weapons share the catalogue's own entries.
    using EntryPtr = std::shared_ptr<WeaponEntry>;

    /// What a soldier spawns with, in the order of his slots. Any of them may be none.
    struct LoadoutSet {
        EntryPtr primary{};
        EntryPtr secondary{};
        EntryPtr gear1{};
        EntryPtr gear2{};
        EntryPtr gear3{};
    };

    struct InfantryEntry {
        int m_iId = 0;
        std::string m_sDisplayName{};
        /// Locked until a rewarded ad has been watched.
        bool m_bEnableAD = false;
        /// In the order of a `LoadoutSet`.
        std::array<EntryPtr, 5> m_pWeaponEntryArray{};
    };

    static inline Ref<WeaponManager> instance;

    std::vector<EntryPtr> weapons;
    std::vector<InfantryEntry> m_pInfantryEntryList;
    int m_iDisplayIndex = 0;

    /// Two phrases as they are typed on a keyboard, and how far one has come. Nothing listens for them.
    std::array<Key, 22> longKeySequence{Key::S, Key::H, Key::O, Key::W, Key::M, Key::E, Key::E, Key::V,
                                        Key::E, Key::R, Key::Y, Key::W, Key::E, Key::A, Key::P, Key::O,
                                        Key::N, Key::T, Key::H, Key::E, Key::R, Key::E};
    std::array<Key, 8> shortKeySequence{Key::A, Key::R, Key::M, Key::O, Key::U, Key::R, Key::E, Key::R};
    int keySequenceIndex = 0;

    /// In catalogue order, the hidden ones too.
    static std::vector<EntryPtr> GetWeaponEntriesOfSlot(WeaponSlot slot);
    /// The first of exactly that name, or none.
    static EntryPtr EntryNamed(std::string_view name);
    void ShowAllWeapons();

    void OnCreate() override { instance = this; }
};

}  // namespace anvil
