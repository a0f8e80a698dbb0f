#include "ads/ad_mgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "ads/ad_mgr_listener.h"
#include "ads/ad_slots.h"
#include "engine/platform/log.h"

namespace anvil {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t NAME_EXCERPT = 48;

/// The only operations that a downloaded document may name.
const std::map<std::string, void (IADManager::*)(const std::string&)> TEXT_OPERATIONS = {
    {"SetAPPKEY", &IADManager::SetAPPKEY},
    {"SetPOSID", &IADManager::SetPOSID},
    {"ADLoad", &IADManager::ADLoad},
};

/// A tree that keeps its members' order copies them recursively as it grows, and searches them one by one. So a
/// document far beyond any real one would overflow the stack or stall the game; it is refused instead.
Json ParseInOrder(const std::string& document) {
    constexpr int MAX_DEPTH = 32;
    constexpr int MAX_TOKENS = 20000;
    int tokens = 0;
    return Json::parse(document, [&tokens](int depth, Json::parse_event_t, const Json&) {
        if (depth > MAX_DEPTH || ++tokens > MAX_TOKENS) throw std::runtime_error("The configuration is too large");
        return true;
    });
}

void Configure(IADManager& adapter, const std::string& className, const Json& entry) {
    if (!entry.is_object()) throw std::runtime_error(className + " is not an object");
    for (const auto& [name, value] : entry.items()) {
        const auto operation = TEXT_OPERATIONS.find(name);
        // The name is the document's, and the message goes to the log.
        if (operation == TEXT_OPERATIONS.end()) {
            throw std::runtime_error(className + " has no operation " + LogExcerpt(name, NAME_EXCERPT));
        }
        if (value.is_structured()) throw std::runtime_error(className + " takes a text for " + name);
        (adapter.*operation->second)(value.is_string() ? value.get<std::string>() : value.dump());
    }
}

}  // namespace

void ADMgr::OnFirstFrame() {
    mAllADType.clear();
    mAdMgrDic.clear();
    const auto reload = [this](EADSDKType type, const std::string&) { LoadAD(type, DEFAULT_USER); };
    OnADComplete.Subscribe(this, reload);
    OnADLoadFail.Subscribe(this, reload);
}

void ADMgr::InitSDK(const std::string& document) {
    if (!mHasInitSDK) mHasInitSDK = InitSDKByJsonConfig(document);
}

bool ADMgr::InitSDKByJsonConfig(const std::string& document) {
    if (document.empty()) return false;
    const Json root = ParseInOrder(document);
    if (!root.is_object()) throw std::runtime_error("The configuration is not a JSON object");
    for (const auto& [name, entry] : root.items()) {
        const AdSlot* slot = AdSlot::Named(name);
        const ADMgrInfo info{slot ? CreateADMgrObjectByType(*slot) : nullptr};
        if (!info._adMgr) continue;
        Configure(info.Adapter(), name, entry);
        info.Adapter().InitSDK();
        mAdMgrDic[slot->type] = info;
        mAllADType.push_back(slot->type);
    }
    return true;
}

Component* ADMgr::CreateADMgrObjectByType(const AdSlot& slot) {
    SceneObject& object = SceneObject::Create(slot.className);
    try {
        return &slot.addTo(object);
    } catch (const std::exception&) {
        LogCurrentException(slot.className.c_str());
        Destroy(&object);
        return nullptr;
    }
}

void ADMgr::InitSDKByType(EADSDKType type) {
    const AdSlot* slot = AdSlot::Of(type);
    if (!slot) {
        Log::Info("other ad sdk");
        return;
    }
    const ADMgrInfo info{&slot->instance()};
    info.Adapter().InitSDK();
    mAdMgrDic[type] = info;
}

bool ADMgr::ParseConfig(const std::string& text) {
    if (text.empty()) return false;
    std::istringstream pieces(text + ",");
    for (std::string piece; std::getline(pieces, piece, ',');) {
        std::istringstream digits(piece);
        int number = 0;
        if (!(digits >> number) || !(digits >> std::ws).eof())
            throw std::invalid_argument("\"" + piece + "\" is not the number of an ad slot");
        mAllADType.push_back(static_cast<EADSDKType>(number));
    }
    return true;
}

IADManager* ADMgr::Registered(EADSDKType type) {
    const auto entry = mAdMgrDic.find(type);
    return entry != mAdMgrDic.end() && entry->second._adMgr ? &entry->second.Adapter() : nullptr;
}

void ADMgr::LoadAD(EADSDKType type, const std::string& userId) {
    if (IADManager* adapter = Registered(type)) adapter->ADLoad(userId);
}

void ADMgr::ADForceClose(EADSDKType type) {
    if (IADManager* adapter = Registered(type)) adapter->ADClose();
}

bool ADMgr::ShowADByADType(EADSDKType type) {
    IADManager* adapter = Registered(type);
    return adapter && adapter->ADShow();
}

bool ADMgr::HasCahced(EADSDKType type, EADStyle style) const {
    IADManager* adapter = Registered(type);
    return adapter && (style == EADStyle::None || style == adapter->ADStyle()) && adapter->HasCached();
}

bool ADMgr::HasCachedByStyle(EADStyle style) const {
    return std::ranges::any_of(mAllADType, [&](EADSDKType type) { return HasCahced(type, style); });
}

const ADMgrInfo* ADMgr::TryGetOneAD(EADSDKType type, EADStyle style) const {
    const IADManager* adapter = Registered(type);
    return adapter && adapter->ADStyle() == style ? &mAdMgrDic.at(type) : nullptr;
}

EADStyle ADMgr::GetADStyle(EADSDKType type) const {
    const IADManager* adapter = Registered(type);
    return adapter ? adapter->ADStyle() : EADStyle::RewardVideo;
}

void ADMgr::ADLoad(EADSDKType type) {
    if (!mHasInitSDK) return;
    if (type == EADSDKType::None)
        LoadADMultiply();
    else
        LoadADBySDKType(type);
}

void ADMgr::LoadADBySDKType(EADSDKType type) {
    if (type != EADSDKType::None && !HasCachedByType(type)) LoadAD(type, DEFAULT_USER);
}

void ADMgr::LoadADMultiply() {
    for (const EADSDKType type : mAllADType) LoadADBySDKType(type);
}

void ADMgr::ADShowBase(EADStyle style) {
    if (!mHasInitSDK) return;
    if (ADMgrListener* listener = ADMgrListener::Instance()) {
        listener->Register([mediator = Ref(this), style](bool) {
            if (mediator) mediator->ShowFirstReady(style);
        });
    }
    ShowFirstReady(style);
}

void ADMgr::ShowFirstReady(EADStyle style) {
    for (const EADSDKType type : mAllADType) {
        if (!TryGetOneAD(type, style)) continue;
        if (!HasCahced(type, style)) {
            LoadADBySDKType(type);
        } else if (ShowADByADType(type)) {
            ADMgrListener::Clear();
            return;
        }
    }
}

}  // namespace anvil
