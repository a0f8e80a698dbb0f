#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/language.h"
#include "weapons/weapon_manager.h"

namespace anvil {

class Button;
class Image;
class InputField;
struct RpcRespone;
class Text;
enum class EADSDKType;

enum class EMatchState { None, Matching };

/// Which button asked for the last rewarded ad.
enum class EADMark { None, ClickPriorityQueueAD, WatchUnlockInfantryAD };

/// The online lobby: the player pages through the infantry classes, unlocks one for the day by a rewarded ad, and
/// queues for a match. The classes are kept in the weapon catalogue, where the battle finds them.
class UIInfantrySelectPanel : public Component {
public:
    /// The stored setting that lists the unlocks, as "|3_2031-05-17" each.
    static constexpr const char* UnlockInfantry = "UnlockInfantry";

    static inline Ref<UIInfantrySelectPanel> ins;

    /// The slots' pictures. The last three are shown and hidden with their parents.
    Ref<Image> primaryButton;
    Ref<Image> secondaryButton;
    Ref<Image> gear1Button;
    Ref<Image> gear2Button;
    Ref<Image> gear3Button;
    Ref<Image> largeGear2Button;
    Ref<InputField> m_pRandomNameInputField;
    Ref<Text> m_pInfantryTypeText;
    Ref<Text> m_pMainButtonText;
    Ref<Button> m_pMainButton;
    Ref<Text> m_pMilitaryRankText;
    /// Lies over a locked class.
    Ref<SceneObject> m_pAdMaskButton;

    EMatchState m_eMatchState = EMatchState::None;
    EADMark m_eADMark = EADMark::None;
    /// The scene that a match loads outside network mode.
    std::string m_sLevelName = "Zudavivuv Ureduzadod";
    /// When the gateway confirmed the queue; 0 while no wait is running.
    float time = 0;

    void OnClickLeftArrow() { Page(-1); }
    void OnClickRightArrow() { Page(1); }
    void OnClickRandomName() const;
    void OnClickMatching();
    void OnWatchUnlockInfantryAD();
    void OnClickPriorityQueueAD();

    /// Shows the class on display, and selects it unless it is locked.
    void UpdateSlot() const;
    void OnAdComplete(EADSDKType type, const std::string& message) const;
    /// Takes the player off the gateway's queue.
    void LeaveQueue();
    /// The gateway has found a match.
    void OnCallBackGameStart() const;
    static void SaveGameSettings();
    static bool IsLargeEntry(const WeaponManager::EntryPtr& entry);

    /// The dialogs of a match that is not made: the gateway's own refusal or match error, and a gateway that is
    /// not configured, cannot be reached or does not answer in time.
    static constexpr const char* SERVER_FULL = "服务器爆满，请稍后再试，去玩玩单人版吧";
    static inline const Words NO_GATEWAY{"无法连接服务器，请检查网络后再试",
                                         "Cannot reach the server. Please check the network and try again."};
    /// How long the match button waits for a gateway that is being dialled, on the clock: as long as a call is
    /// given for its answer.
    static constexpr float GATEWAY_WAIT = 10;

    void OnCreate() override { ins = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Page(int step) const;
    void Enqueue();
    /// Queues once a gateway is reached, or says why not.
    Routine EnqueueWhenReached();
    void OnEnqueueReply(const RpcRespone& reply);
};

}  // namespace anvil
