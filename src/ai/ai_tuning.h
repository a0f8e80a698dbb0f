#pragma once

#include <array>

#include "engine/math/vector.h"
#include "foundation/on_foot.h"
#include "vehicles/water_level.h"

namespace anvil {

/// How well a bot sees and shoots at one difficulty. Authored on the bot's template.
struct AiParameters {
    /// Relative errors of the lead time: a slow wander, and a new draw each frame.
    float LEAD_SWAY_MAGNITUDE = 0;
    float LEAD_NOISE_MAGNITUDE = 0;
    /// Metres by which the aim point wanders.
    float SWAY_MAGNITUDE = 0;
    /// The first aim error at a new target, in any direction and along the line to it, and the seconds it takes to
    /// fade.
    float ACQUIRE_TARGET_OFFSET_PER_METER = 0;
    float ACQUIRE_TARGET_DEPTH_EXTRA_OFFSET_PER_METER = 0;
    float ACQUIRE_TARGET_DURATION_BASE = 0;
    float ACQUIRE_TARGET_DURATION_PER_METER = 0;
    /// The wobble of the facing in radians when rested, and what full fatigue adds.
    float AIM_BASE_SWAY = 0;
    float AIM_MAX_SWAY = 0;
    /// On the chance to spot an enemy through fog.
    float VISIBILITY_MULTIPLIER = 1;
    /// Times the weapon's allowed spread: how many metres off the target the bot still fires.
    float AI_FIRE_RECTANGLE_BOUND = 1;
    /// Seconds from a near miss until the bot notices it.
    float TAKING_FIRE_REACTION_TIME = 0;
};

/// The numbers that all bots share, in metres, seconds and degrees.
struct AiConstants {
    static constexpr int DIFFICULTY_EASY = 0;
    static constexpr int DIFFICULTY_NORMAL = 1;
    static constexpr int DIFFICULTY_HARD = 2;
    static constexpr Vector3 Zero{};

    // Thinking.
    static constexpr float AI_TICK_PERIOD = 0.2f;
    static constexpr float AI_ORDER_PERIOD = 0.5f;
    static constexpr float AI_VEHICLE_PERIOD = 0.5f;
    static constexpr float AI_MAX_FIRST_THOUGHT_TIME = 3;
    static constexpr float SELECT_NON_FRONTLINE_SPAWN_CHANCE = 0.3f;

    // Perception.
    static constexpr float AI_KEEP_TARGET_TIME = 0.5f;
    static constexpr float AI_FACE_HIGHLIGHTED_DISTANCE = 30;
    static constexpr float AI_FACE_HIGHLIGHTED_CHANCE = 0.2f;
    static constexpr float AI_INVESTIGATE_MIN_TIME = 3;
    static constexpr float AI_MIN_SCAN_TIME = 0.8f;
    static constexpr float AI_MAX_SCAN_TIME = 3;
    static constexpr float LOOK_FORWARD_CHANCE = 0.8f;
    static constexpr float AI_UPDATE_CLOSE_ACTORS_TIME = 1;
    static constexpr float CLOSE_ACTORS_RANGE = 10;
    static constexpr int CAN_SEE_RAYCAST_SAMPLES = 3;
    static constexpr float FOV_MIN_DOT = 0.1f;
    static constexpr int GROUND_LAYER_MASK = 1;

    // Aiming and firing.
    static constexpr float AIM_SLERP_SPEED = 6;
    static constexpr float AIM_CONSTANT_SPEED = 5;
    /// How long the per-frame aim goes by where the muzzle and the target's centre were found on the two bodies.
    static constexpr float AIM_ANCHOR_PERIOD = 0.1f;
    static constexpr float LEAN_SPEED = 2;
    static constexpr float FATIGUE_GAIN = 0.04f;
    static constexpr float FATIGUE_DRAIN = 0.4f;
    static constexpr float AI_WEAPON_FAST_TICK_PERIOD = 0.05f;
    static constexpr float AI_WEAPON_SLOW_TICK_PERIOD = 0.5f;
    static constexpr float AI_WEAPON_SLOW_TICK_DISTANCE = 40;
    /// Hitboxes, ragdolls and vehicles.
    static constexpr int FRIENDLY_LAYER_MASK = 1 << 8 | 1 << 10 | 1 << 12;

    // Walking.
    static constexpr float NORMAL_WALK_SPEED = 3.2f;
    static constexpr float HAS_TARGET_WALK_SPEED = 2;
    static constexpr float SPRINT_SPEED = 5.5f;
    static constexpr float SPRINT_DURATION_MIN = 3;
    static constexpr float SPRINT_DURATION_MAX = 6;
    static constexpr float SPRINT_COOLDOWN_MIN = 5;
    static constexpr float SPRINT_COOLDOWN_MAX = 11;
    static constexpr float MIN_GOTO_DELTA = 2;
    static constexpr float WAYPOINT_COMPLETE_DISTANCE = 0.2f;
    static constexpr float WAYPOINT_COMPLETE_DISTANCE_LQ = 1;
    static constexpr float WAYPOINT_COMPLETE_DISTANCE_VEHICLE = 2.5f;
    static constexpr float WAYPOINT_COMPLETE_DISTANCE_VEHICLE_AQUATIC = 4;
    /// A boat runs on to within this of its landing, where the shore may drop steeply into deep water.
    static constexpr float BOAT_LANDING_REACH = 1.5f;
    static constexpr float LOCAL_AVOIDANCE_MIN_DISTANCE = 1.5f;
    static constexpr float LOCAL_AVOIDANCE_SPEED = 2;
    /// Every request names the infantry graph, also from a driver's seat.
    static constexpr int GRAPH_MASK_ON_FOOT = 1;
    static constexpr int GRAPH_MASK_BOAT = 2;
    static constexpr int GRAPH_MASK_CAR = 4;

    // Boarding and getting unstuck.
    static constexpr float MAX_VEHICLE_DISTANCE = OnFoot::MAX_VEHICLE_DISTANCE;
    static constexpr float MAX_ENTER_SEAT_DISTANCE = OnFoot::MAX_ENTER_SEAT_DISTANCE;
    static constexpr float GET_IN_PLAYER_VEHICLE_RANGE = 8;
    static constexpr float TRANSPORT_EXIT_AND_WALK_MAX_DISTANCE = 40;
    static constexpr float VEHICLE_STUCK_DISTANCE = 0.4f;
    static constexpr float VEHICLE_STUCK_TIME = 1.5f;
    static constexpr float VEHICLE_STUCK_RECOVER_TIME = 1;
    static constexpr int MAX_RECENT_ANTI_STUCK_EVENTS = 2;
    static constexpr float ANTI_STUCK_EVENT_LIFETIME = 30;
    static constexpr int CAR_UNEVEN_SURFACE_PENALTY = 100000;
    static constexpr float VEHICLE_BLOCK_AHEAD_TIME = 1;
    static constexpr int VEHICLE_BLOCK_MASK = 1 << 8;
    static constexpr float PLAYER_APPROACHING_LOOK_DOT = 0.9f;
    static constexpr float PLAYER_APPROACHING_DOT = 0.7f;
    static constexpr float PLAYER_APPROACHING_MAX_RANGE = 30;

    // Driving.
    static constexpr float CAR_TARGET_MAX_SPEED = 15;
    static constexpr float CAR_REVERSE_SPEED = 7;
    static constexpr float CAR_TURN_MULTIPLIER = 5;
    static constexpr float CAR_TURNING_SPEED_MULTIPLIER = 0.5f;
    static constexpr float CAR_DRIVING_FORWARD_TURN_MULTIPLIER = 0.5f;
    static constexpr float CAR_PROJECTED_DRIVING_MIN_DISTANCE = 4;
    static constexpr float CAR_PROJECTED_DRIVING_SPEED_GAIN = 0.5f;
    static constexpr float CAR_PREDICTION_PROJECTED_DRIVING_MIN_DISTANCE = 4;
    static constexpr float CAR_PREDICTION_PROJECTED_DRIVING_SPEED_GAIN = 3;
    static constexpr float TANK_PROJECTED_DRIVING_MIN_DISTANCE = 3;
    static constexpr float TANK_PROJECTED_DRIVING_SPEED_GAIN = 1;
    static constexpr float VEHICLE_BLOCK_AVOID_MULTIPLIER = 0.3f;
    /// Radians a second that a boat turns at full helm, at any speed: at 15 m/s it needs a circle of 19 m.
    static constexpr float BOAT_TURN_RATE = 0.8f;
    /// The slowest a boat goes to make a turn, and how it slows for its landing: metres a second for each metre.
    static constexpr float BOAT_MIN_SPEED = 1.5f;
    static constexpr float BOAT_LANDING_SLOWING = 0.6f;
    /// Throttle for each metre a second too slow, and the reverse that backs a stuck boat off.
    static constexpr float BOAT_SPEED_GAIN = 0.5f;
    static constexpr float BOAT_REVERSE_THROTTLE = -1;
    /// A boat that turned this far, in degrees, since the stuck rule last looked has not stuck.
    static constexpr float BOAT_STUCK_TURN = 20;
    /// Within this of its landing, a boat has landed once soldiers can wade to it from the shore, over water no deeper
    /// than this; and its crew gets out once it is at rest (`Boat::REST_SPEED`), so that it does not run up the beach
    /// and slide back off it into the deep.
    static constexpr float BOAT_LANDING_APPROACH = 15;
    static constexpr float BOAT_LANDING_DEPTH = 1.5f;
    /// A boat takes a narrow channel (`SoundingSettings::narrowsReach`) at this speed.
    static constexpr float BOAT_NARROWS_SPEED = 5;
    /// Over water shallower than `SoundingSettings::safeDepth`, a boat goes no faster than this: at a walk, so that she
    /// neither runs up the strand nor knocks her hull on the bed.
    static constexpr float BOAT_SHALLOWS_SPEED = 2.5f;
    /// A landed boat that drifts back is held no harder than her engine brakes her astern, so that she is not driven
    /// up the bank.
    static constexpr float BOAT_HOLDING_THROTTLE = 0.15f;
    /// With another boat lying across her bow, a boat goes astern at this throttle while she turns away: a hull pressed
    /// against another cannot swing about her middle, and pushing on only pins her there.
    static constexpr float BOAT_CLEARING_THROTTLE = -0.3f;

    // Flying.
    static constexpr float HELICOPTER_ATTACK_RANGE = 200;
    static constexpr float HELICOPTER_TARGET_FLIGHT_HEIGHT_MIN = 30;
    static constexpr float HELICOPTER_TARGET_FLIGHT_HEIGHT_MAX = 60;
    static constexpr float HELICOPTER_HEIGHT_EXTRAPOLATION_TIME = 3;
    static constexpr float HELICOPTER_MAX_PITCH = 25;
    static constexpr float HELICOPTER_MAX_ROLL = 25;
};

/// How a boat sounds the water round her (`WaterSoundings`), in metres, seconds and degrees. The rest of what a boat's
/// helm goes by is with the driving in `AiConstants`.
struct SoundingSettings {
    /// A boat runs at any speed in water this deep. Shallower water, down to what floats the hull, it enters only where
    /// it lands and where it lies moored, and leaves for deeper.
    float safeDepth = WaterLevel::WADING_DEPTH;
    /// How far ahead a boat feels for shallows: the way it covers in this many seconds, within bounds. At full speed
    /// that is about as far as it runs on with the throttle shut.
    float feelerTime = 1.8f;
    float feelerMin = 6;
    float feelerMax = 24;
    /// Leaving shallows, a boat heads only where the water is at least this much deeper than where she lies.
    float deepening = 0.1f;
    /// Headings tried, in degrees off the one wanted, nearest first.
    std::array<float, 9> feelerAngles{0, 25, -25, 50, -50, 80, -80, 120, -120};
    /// Shallows this far to either side of the hull's middle make a narrow channel.
    float narrowsReach = 4;
    /// Between soundings along a way across open water, and the most soundings taken.
    float openWaterSpacing = 4;
    int maxOpenWaterSoundings = 16;
    /// Another boat lies this near a point: no boat runs into her there, nor lands on top of her.
    float berth = 4;
    /// How far along the shore beside a landing taken by another boat one looks for a free one, on either side.
    float berthStep = 2 * berth;
    int berthsASide = 3;
};

}  // namespace anvil
