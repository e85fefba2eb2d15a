#include "demo/level_scripts.h"

#include "demo/level_messages.h"
#include "demo/script_writer.h"

namespace umo::demo {

namespace {

constexpr int32_t kPlayer = 0;
// How near the player comes to the bell (hung 1.85 above the eye) and to the
// altar (on a dais of two steps) for their hint and their key: from in front
// of the bell, and from the foot of the dais.
constexpr int32_t kBellReach = 4;
constexpr int32_t kAltarReach = 4;

TSkript start_script(const LevelBuilder& b) {
    ScriptWriter s;
    s.block()
        .loop_sound(b.sound(kAmbientSound))
        .play_sound(b.sound(kAmbientSound))
        .start(b.animation("Uhr"))
        .start(b.animation("Banner.Wehen"))
        .start(b.animation("Fackel.Flackern"))
        .start(b.animation("Lampe.1.Schwingen"))
        .start(b.animation("Lampe.2.Schwingen"))
        .ping_pong_on(b.animation("Tor.Oeffnen"))
        .lit(b.object("Lampe.1"))
        .lit(b.object("Lampe.2"))
        .show_message(kWelcome);
    return s.done();
}

// Signs: a message that stays while the player is near.
void add_signs(ScriptWriter& s, const LevelBuilder& b) {
    s.block().near(kPlayer, b.object("Schild"), 3).show_message(kControls);
    s.block().near(kPlayer, b.object("Glocke"), kBellReach).show_message(kBell);
    s.block().near(kPlayer, b.object("Balkon.Kante"), 1).show_message(kLedge);
    const int32_t wake = b.animation("Kristall.Erwachen");
    s.block()
        .near(kPlayer, b.object("Altar"), kAltarReach)
        .stopped(wake)
        .forwards(wake)
        .show_message(kAltar);
}

// One-shot events: each is guarded by its own ping-pong animation, which is
// stopped and running forwards only until it has played once.
void add_events(ScriptWriter& s, const LevelBuilder& b) {
    const int32_t bell = b.animation("Glocke.Laeuten");
    s.block()
        .near(kPlayer, b.object("Glocke"), kBellReach)
        .key_held(ScriptWriter::kKeyB)
        .stopped(bell)
        .start(bell)
        .play_sound(b.sound(kBellSound));

    const int32_t flare = b.animation("Halle.Aufleuchten");
    s.block()
        .near(kPlayer, b.object("Halle.Mitte"), 6)
        .stopped(flare)
        .forwards(flare)
        .start(flare)
        .unlit(b.object("Lampe.1"))  // unlit: the glass glows at full brightness
        .unlit(b.object("Lampe.2"))
        .play_sound(b.sound(kStingSound))
        .show_message(kHallWakes);

    const int32_t gate = b.animation("Tor.Oeffnen");
    s.block()
        .near(kPlayer, b.object("Tor"), 4)
        .stopped(gate)
        .forwards(gate)
        .start(gate)
        .ground_off(b.object("Tor"))
        .play_sound(b.sound(kGateSound))
        .show_message(kGateOpens);

    const int32_t wake = b.animation("Kristall.Erwachen");
    const int32_t pulse = b.animation("Kristall.Puls");
    s.block()
        .near(kPlayer, b.object("Altar"), kAltarReach)
        .key_held(ScriptWriter::kKeyC)
        .stopped(wake)
        .forwards(wake)
        .start(wake)
        .repeat_on(pulse)
        .start(pulse)
        .play_sound(b.sound(kChimeSound))
        .show_message(kCrystalWakes);
}

// Motion that goes on every frame: the fan, the crystal rising and spinning
// while it wakes, then turning slowly for good.
void add_motion(ScriptWriter& s, const LevelBuilder& b) {
    s.block().turn_y(b.object("Ventilator"), 25);
    const int32_t crystal = b.object("Kristall");
    s.block().running(b.animation("Kristall.Erwachen")).move_y(crystal, 1).turn_y(crystal, 60);
    s.block().running(b.animation("Kristall.Puls")).turn_y(crystal, 8);
}

// The ambient sound is started again whenever the clock, as long as the
// sound, has run out: the loop flag alone reaches the sound only when it is
// next updated.
void add_ambient_loop(ScriptWriter& s, const LevelBuilder& b) {
    const int32_t clock = b.animation("Uhr");
    s.block().stopped(clock).start(clock).play_sound(b.sound(kAmbientSound));
}

TSkript frame_script(const LevelBuilder& b) {
    ScriptWriter s;
    add_ambient_loop(s, b);
    add_signs(s, b);
    add_events(s, b);
    add_motion(s, b);
    return s.done();
}

}  // namespace

void add_level_sounds(LevelBuilder& b) {
    b.add_sound(kAmbientSound, "Himmel");
    b.add_sound(kBellSound, "Glocke");
    b.add_sound(kStingSound, "Halle.Mitte");
    b.add_sound(kGateSound, "Tor");
    b.add_sound(kChimeSound, "Kristall");
}

void add_level_scripts(LevelBuilder& b) {
    b.game().skripte.push_back(std::make_unique<TSkript>(start_script(b)));
    b.game().skripte.push_back(std::make_unique<TSkript>(frame_script(b)));
}

}  // namespace umo::demo
