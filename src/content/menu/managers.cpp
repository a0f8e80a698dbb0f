#include "actors/actor_manager.h"
#include "content/menu/screens.h"
#include "content/sounds/sounds.h"
#include "content/weapons/catalogue.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/template.h"
#include "ui/game_manager.h"
#include "ui/markers.h"
#include "ui/ui_manager.h"
#include "weapons/weapon_manager.h"

namespace anvil {
namespace {

void BuildManagers(SceneObject& root) {
    root.Add<WeaponManager>().weapons = MakeWeaponCatalogue();
    // Before the game manager: its reset at a scene load would cancel the waves of a battle that had just started.
    root.Add<ActorManager>().actorTemplate = Template::Load("Battle/Bot");

    auto& game = root.Add<GameManager>();
    game.ingameUiTemplate = Template::Load("Battle/Hud");
    game.playerTemplate = Template::Load("Battle/Player");
    game.spectatorCameraTemplate = Template::Load("Battle/SpectatorCamera");
    game.fpMixerGroup = std::make_shared<AudioMixerGroup>();

    root.Add<GameTicker>();
    root.Add<Account>();
    root.AddChild("UI Service").Add<UIManager>().m_pButtonDownSound = SoundClip(Sound::Click);
}

}  // namespace

void RegisterManagers() {
    Template::Register("_Managers", BuildManagers);
}

}  // namespace anvil
