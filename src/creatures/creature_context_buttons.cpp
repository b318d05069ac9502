// Creature rows of the context menu; see creature_context_buttons.h.
// Every row is made at position 0, so the rows stand at the top of the menu in the reverse order
// of their creation: "Control", "Inspect", "Stop animation", "Sit", "Walk", "Run",
// "More Poses >", "Set Emote >" and a separator above the menu's general rows.
#include "creatures/creature_context_buttons.h"

#include <algorithm>

#include "creatures/humanoid_behaviour.h"
#include "creatures/humanoid_controller.h"
#include "creatures/humanoid_emote_controller.h"
#include "creatures/inspect_manager.h"
#include "creatures/living_behaviour.h"
#include "platform/core/game_object.h"
#include "tools/context_button.h"
#include "tools/context_menu.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {

constexpr int kTop = 0;
constexpr int kAppend = ContextButton::kDefaultPosition;

// A creature a menu action reaches, with the part it was reached through.
struct CreatureTarget {
    Ref<HumanoidBehaviour> humanoid;
    Ref<LivingBehaviour> living;
};

// The creatures of the menu's targets (the selection, or the pressed part), each once.
std::vector<CreatureTarget> CreatureTargets(const ContextMenu& menu) {
    std::vector<CreatureTarget> out;
    for (const Ref<PhysicalBehaviour>& target : menu.Targets()) {
        PhysicalBehaviour* physical = target.Get();
        if (!physical || !physical->living) continue;
        HumanoidBehaviour* humanoid = HumanoidBehaviour::Of(physical->gameObject());
        if (!humanoid) continue;
        const bool seen = std::any_of(out.begin(), out.end(), [&](const CreatureTarget& t) {
            return t.humanoid.Get() == humanoid;
        });
        if (!seen) out.push_back({*humanoid, physical->living});
    }
    return out;
}

// Runs `act` on every creature the menu acts on; the menu is looked up at press time.
template <class Act>
std::function<void()> OnCreatures(Act act) {
    return [act] {
        ContextMenu* menu = ContextMenu::Instance;
        if (!menu) return;
        for (const CreatureTarget& target : CreatureTargets(*menu))
            if (HumanoidBehaviour* humanoid = target.humanoid.Get())
                act(*humanoid, target.living.Get());
    };
}

// The emote player of a creature: its main part's, else the creature's own.
HumanoidEmoteController* EmotesOf(HumanoidBehaviour* humanoid, LivingBehaviour& living) {
    if (humanoid) {
        if (LivingBehaviour* main = humanoid->mainLivingBehaviour.Get())
            if (HumanoidEmoteController* emotes = main->emoteController.Get()) return emotes;
        if (HumanoidEmoteController* emotes = humanoid->emoteController.Get()) return emotes;
    }
    if (LivingBehaviour* main = living.MainPart())
        if (HumanoidEmoteController* emotes = main->emoteController.Get()) return emotes;
    return living.emoteController.Get();
}

void FillEmotes(Ref<LivingBehaviour> livingRef) {
    LivingBehaviour* living = livingRef.Get();
    if (!living) return;
    HumanoidEmoteController* emotes =
        EmotesOf(HumanoidBehaviour::Of(living->gameObject()), *living);
    if (!emotes) return;
    for (int i = 0; i < static_cast<int>(emotes->emotes.size()); ++i) {
        ContextButton::Create(
            emotes->emotes[static_cast<size_t>(i)].name,
            [livingRef, i] {
                ContextMenu* menu = ContextMenu::Instance;
                if (!menu) return;
                bool any = false;
                for (const CreatureTarget& target : CreatureTargets(*menu)) {
                    HumanoidBehaviour* humanoid = target.humanoid.Get();
                    LivingBehaviour* part = target.living.Get();
                    if (!humanoid || !part) continue;
                    if (HumanoidEmoteController* c = EmotesOf(humanoid, *part)) c->SetEmote(i);
                    any = true;
                }
                // A creature without a humanoid body still shows its own emote.
                if (!any)
                    if (LivingBehaviour* self = livingRef.Get())
                        if (HumanoidEmoteController* c = EmotesOf(nullptr, *self)) c->SetEmote(i);
            },
            kTop, true, kAppend, false, true);
    }
}

void FillExtraPoses(Ref<HumanoidBehaviour> humanoidRef) {
    HumanoidBehaviour* humanoid = humanoidRef.Get();
    if (!humanoid) return;
    for (int i = 0; i < static_cast<int>(humanoid->animations.size()); ++i) {
        const Animation& animation = humanoid->animations[static_cast<size_t>(i)];
        if (!animation.isExtraAnimation) continue;
        ContextButton::Create(
            animation.animationName,
            OnCreatures([i](HumanoidBehaviour& h, LivingBehaviour*) { h.SetAnimation(i); }), kTop,
            true, kAppend, false, true);
    }
}

}  // namespace

void AddCreatureRows(ContextMenu& menu, PhysicalBehaviour& hit) {
    LivingBehaviour* living = hit.living.Get();
    if (!living) return;
    const Ref<LivingBehaviour> livingRef = *living;
    HumanoidBehaviour* humanoid = HumanoidBehaviour::Of(hit.gameObject());
    const Ref<HumanoidBehaviour> humanoidRef = humanoid;
    Ref<ContextMenu> menuRef = menu;

    ContextButton::Create(
        "Set Emote >",
        [menuRef, livingRef] {
            if (ContextMenu* m = menuRef.Get())
                m->ToggleExtraField([livingRef] { FillEmotes(livingRef); });
        },
        kTop, false, 0, true);
    // The body rows need a creature with a humanoid body to move.
    if (humanoid) {
        ContextButton::Create(
            "More Poses >",
            [menuRef, humanoidRef] {
                if (ContextMenu* m = menuRef.Get())
                    m->ToggleExtraField([humanoidRef] { FillExtraPoses(humanoidRef); });
            },
            kTop);
        ContextButton::Create("Run", OnCreatures([](HumanoidBehaviour& h, LivingBehaviour*) {
                                  h.SetAnimation(HumanoidBehaviour::kRunAnimation);
                              }),
                              kTop);
        ContextButton::Create(
            "Walk", OnCreatures([](HumanoidBehaviour& h, LivingBehaviour* part) {
                const bool zombie = part && part->isZombie;
                h.SetAnimation(zombie ? h.zombieWalkAnimationID : h.walkAnimationID);
            }),
            kTop);
        ContextButton::Create(
            "Sit", OnCreatures([](HumanoidBehaviour& h, LivingBehaviour*) { h.Sit(); }), kTop);
        if (humanoid->isAnimating)
            ContextButton::Create(
                "Stop animation",
                OnCreatures([](HumanoidBehaviour& h, LivingBehaviour*) { h.StopAnimation(); }),
                kTop);
    }
    ContextButton::Create(
        "Inspect",
        [livingRef] {
            if (LivingBehaviour* part = livingRef.Get(); part && InspectManager::Instance)
                InspectManager::Instance->SetTarget(*part);
        },
        kTop);
    if (humanoid && humanoid->isCanBeControlled) {
        const bool controlled = HumanoidController::Instance &&
                                HumanoidController::Instance->humanBehaviour.Get() == humanoid;
        ContextButton::Create(
            controlled ? "Stop Control" : "Control",
            [humanoidRef] {
                if (HumanoidBehaviour* h = humanoidRef.Get()) h->SetHumanoidControl();
            },
            kTop);
    }
}

void RegisterCreatureContextButtons() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    ContextMenu::AddButtonProvider(ContextMenuSlot::CreatureRows, AddCreatureRows);
}

}  // namespace qb
