#pragma once

namespace anvil {

/// The path of the bot's template: `ActorManager::actorTemplate`.
inline constexpr const char* BOT_TEMPLATE = "Battle/Bot";

void RegisterBots();

}  // namespace anvil
