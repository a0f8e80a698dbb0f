#pragma once

namespace anvil {

/// What a soldier or a vehicle counts as when a weapon's effectiveness is judged. Also known as `Actor::TargetType`.
enum class TargetType { Infantry, InfantryGroup, Unarmored, Armored, Air };

}  // namespace anvil
