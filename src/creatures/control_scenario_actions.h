// Scenario actions and dump fields of the player control and the emotes: taking control of a
// creature, holding the joysticks, setting an emote, ending the control.
#pragma once

namespace qb {

// Registers "control", "joystick", "emote" and "stopcontrol" and the "control" and "emote"
// dump fields. Safe to call twice.
void RegisterControlScenarioActions();

}  // namespace qb
