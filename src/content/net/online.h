#pragma once

namespace anvil {

/// The templates under "1New/": the battle-room client, and the copies of what other players are and throw.
void RegisterOnlineTemplates();

}  // namespace anvil
