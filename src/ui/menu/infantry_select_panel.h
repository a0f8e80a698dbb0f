#pragma once

#include <chrono>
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
    /// The game time from which the match button counts the wait, and the queue's time-out with it: the tap, so that
    /// the player sees the match begin while a gateway is still being reached. 0 while no count runs, as after the
    /// gateway's "ignored".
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
    /// The gateway has confirmed that the player is queued.
    bool IsQueued() const { return m_eMatchState == EMatchState::Matching && queued; }
    /// The gateway has found a match.
    void OnCallBackGameStart() const;
    static void SaveGameSettings();
    static bool IsLargeEntry(const WeaponManager::EntryPtr& entry);

    /// The dialogs of a match that is not made: the gateway's own refusal or match error, and a gateway that is
    /// not configured, cannot be reached or does not answer in time.
    static constexpr const char* SERVER_FULL = "服务器爆满，请稍后再试，去玩玩单人版吧";
    static inline const Words NO_GATEWAY{"无法连接服务器，请检查网络后再试",
                                         "Cannot reach the server. Please check the network and try again."};
    /// How long the match button waits for a gateway that is being dialled, on the device's clock (`PacingClock`), as
    /// a call's budget is counted: as long as a call is given for its answer.
    static constexpr std::chrono::seconds GATEWAY_WAIT{10};
    /// How long the player waits for a match before he is taken off the queue, in game time, as the button counts it.
    static constexpr float MATCH_TIMEOUT = 180;

    void OnCreate() override { ins = this; }
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Page(int step) const;
    void Enqueue();
    /// Queues once a gateway is reached, or says why not, unless the player has tapped again since `ticket`.
    Routine EnqueueWhenReached(int ticket);
    void OnEnqueueReply(const RpcRespone& reply);
    /// The gateway that the player asked to queue him is gone, and its queue with it.
    void OnGatewayLost();
    /// "匹配中(seconds)".
    void ShowWaited(float seconds) const;

    /// Counts the taps, so that the answer to an earlier one, or its time-out, is not taken for that of the last.
    int ticket = 0;
    /// The connection on which the player asked to queue (`RpcClient::Link`); 0 before he has.
    int askedOn = 0;
    bool queued = false;
};

}  // namespace anvil
