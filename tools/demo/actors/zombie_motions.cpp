/*
 * Supplies the key poses, times and easings of eleven motions, picked by number. A builder takes a
 * ready pose such as the stance or the stride, changes some bones with posed, and often derives a
 * later pose from an earlier one so that the rest of the body carries over. Every motion but the
 * walk starts in the stance; the falls and stumbles end lying down, the others return to the
 * stance. A key's fade shapes the way into it from the key before, so the first key's fade has no
 * effect.
 */
#include "demo/actors/zombie_motions.h"

#include "demo/actors/zombie_poses.h"

namespace umo::demo::actors {

namespace {

using Keys = std::vector<DesignKey>;

// The last key repeats the first pose, so the cycle can loop without a jump. The second half
// mirrors the first at the same 160 ms spacing, which keeps left and right steps even.
Keys walk_cycle() {
    const Pose a = stride(), b = mirrored(stride());
    return {{0, a, kFadeLinear},
            {160, passing(), kFadeInOut},
            {320, b, kFadeInOut},
            {480, mirrored(passing()), kFadeInOut},
            {640, a, kFadeInOut}};
}

// Shot in the chest: thrown back, the knees give, flat on the back.
Keys fall_backwards() {
    // Negative turns about x tip the trunk and head back here and throw the arms up.
    const Pose hit = posed(stance(), {{"spine", {-18, 0, 0}},
                                      {"chest", {-10, 0, 0}},
                                      {"head", {-30, 0, 0}},
                                      {"arm_l", {-130, 0, 30}},
                                      {"arm_r", {-120, 0, -35}}});
    // Built on hit, so the flung arms and head stay as they are while the pelvis tips and the
    // knees bend. The last argument moves the body 0.2 backwards, as the figure faces +z.
    const Pose going = posed(hit,
                             {{"pelvis", {-40, 4, 0}},
                              {"thigh_l", {-45, 0, 6}},
                              {"shin_l", {60, 0, 0}},
                              {"thigh_r", {-30, 0, -6}},
                              {"shin_r", {40, 0, 0}}},
                             {0, 0, -0.2});
    // The fade in before the landing starts slowly and ends at full speed, like a body dropping.
    // The last key changes only the head, which rolls aside after the impact.
    return {{0, stance(), kFadeLinear},
            {220, hit, kFadeOut},
            {650, going, kFadeInOut},
            {1050, lying_back(), kFadeIn},
            {1400, posed(lying_back(), {{"head", {-8, 45, 0}}}), kFadeOut}};
}

// To the knees, a sway, then forwards on to the face.
Keys fall_to_knees() {
    const Pose jolt = posed(stance(), {{"spine", {-8, 0, 0}}, {"head", {-25, 0, -10}}});
    // Both shins fold by 95 degrees while the thighs stay nearly upright. No height is given for
    // the drop, because each frame is put on the ground later.
    const Pose kneel = posed(stance(), {{"spine", {30, 0, 0}},
                                        {"head", {20, 0, 10}},
                                        {"arm_l", {-20, 0, 10}},
                                        {"arm_r", {-25, 0, -10}},
                                        {"thigh_l", {0, 0, 4}},
                                        {"shin_l", {95, 0, 0}},
                                        {"foot_l", {40, 0, 0}},
                                        {"thigh_r", {-5, 0, -4}},
                                        {"shin_r", {95, 0, 0}},
                                        {"foot_r", {40, 0, 0}}});
    // Keeps the folded legs of kneel and tips the whole body from the pelvis, with a shift of 0.15
    // forwards.
    const Pose tipping = posed(kneel, {{"pelvis", {45, 0, 5}}}, {0, 0, 0.15});
    // The sway at 950 ms is the kneeling pose with the spine bent a little further, which holds
    // the figure on its knees before it tips.
    return {{0, stance(), kFadeLinear}, {250, jolt, kFadeOut},
            {650, kneel, kFadeIn},      {950, posed(kneel, {{"spine", {38, 0, 8}}}), kFadeInOut},
            {1250, tipping, kFadeIn},   {1550, lying_face(), kFadeIn}};
}

// Spun round by the hit, down on the side.
Keys fall_sideways() {
    // Pelvis, spine and head all turn the same way about y, so the twist adds up along the body.
    const Pose twist = posed(stance(), {{"pelvis", {0, 35, 0}},
                                        {"spine", {0, 30, -10}},
                                        {"head", {0, 30, -15}},
                                        {"arm_l", {-40, 0, 60}},
                                        {"arm_r", {-110, 0, -20}}});
    // The shift goes towards -x, the figure's right, and the roll of the pelvis starts the fall to
    // the side.
    const Pose toppling =
        posed(twist, {{"pelvis", {0, 40, 45}}, {"thigh_l", {-30, 0, 10}}, {"shin_l", {40, 0, 0}}},
              {-0.2, 0, 0});
    // Only the fall itself fades in; the twist fades out, so it is fastest at the moment of the
    // hit.
    return {{0, stance(), kFadeLinear},
            {300, twist, kFadeOut},
            {750, toppling, kFadeInOut},
            {1150, lying_side(), kFadeIn},
            {1500, posed(lying_side(), {{"head", {30, 0, -25}}}), kFadeOut}};
}

// Flinches back with arms up, shakes its head, reaches out again.
Keys startled_back() {
    // The right thigh and shin turn as well, so the figure steps back instead of only bending at
    // the waist.
    const Pose flinch = posed(stance(), {{"spine", {-20, 0, 0}},
                                         {"head", {-28, 0, 0}},
                                         {"arm_l", {-130, 0, 35}},
                                         {"arm_r", {-125, 0, -35}},
                                         {"forearm_l", {-50, 0, 0}},
                                         {"forearm_r", {-50, 0, 0}},
                                         {"thigh_r", {18, 0, -2}},
                                         {"shin_r", {18, 0, 0}}});
    // Derived from flinch, so the raised arms and the stepping leg stay in place while the head
    // turns.
    const Pose shake = posed(flinch, {{"spine", {-5, 0, 0}}, {"head", {-10, 28, 10}}});
    // The head turns 28 degrees one way and then 24 the other, with the arms already coming down
    // in the second half of the shake. The last two keys bring the body back to the stance.
    return {{0, stance(), kFadeLinear},
            {150, flinch, kFadeOut},
            {500, shake, kFadeInOut},
            {850,
             posed(shake,
                   {{"head", {-10, -24, -8}}, {"arm_l", {-90, 0, 20}}, {"arm_r", {-95, 0, -20}}}),
             kFadeInOut},
            {1150, posed(stance(), {{"head", {-12, 10, 9}}}), kFadeInOut},
            {1400, stance(), kFadeInOut}};
}

// Both arms up and down on the victim; the blow lands at 380 ms, the motion
// is back in the stance by 750 ms, where the next blow may begin.
Keys attack() {
    // The arms go up fast and slow down at the top, since the key is reached with a fade out.
    const Pose raise = posed(stance(), {{"spine", {-10, 0, 0}},
                                        {"head", {-18, 0, 0}},
                                        {"arm_l", {-165, 0, 10}},
                                        {"arm_r", {-160, 0, -10}},
                                        {"forearm_l", {-30, 0, 0}},
                                        {"forearm_r", {-30, 0, 0}}});
    // Built from the stance and not from raise, so the wind-up leaves nothing behind in the blow.
    const Pose strike = posed(stance(), {{"spine", {28, 0, 0}},
                                         {"chest", {14, 0, 0}},
                                         {"head", {5, 0, 0}},
                                         {"arm_l", {-45, 0, -10}},
                                         {"arm_r", {-40, 0, 10}},
                                         {"forearm_l", {-20, 0, 0}},
                                         {"forearm_r", {-20, 0, 0}},
                                         {"thigh_l", {-25, 0, 2}},
                                         {"shin_l", {30, 0, 0}}});
    // From raise to strike the left arm turns 120 degrees, which zombie_mesh_animation cuts into
    // six steps of 30 ms. With the fade in, the first step covers 1/36 of the way and the last
    // 11/36, so the arms are fastest when they land. The two equal stance keys at the end hold the
    // figure still for 250 ms.
    return {{0, stance(), kFadeLinear},
            {200, raise, kFadeOut},
            {380, strike, kFadeIn},
            {520, posed(strike, {{"arm_l", {-25, 0, -10}}, {"arm_r", {-20, 0, 10}}}), kFadeOut},
            {750, stance(), kFadeInOut},
            {1000, stance(), kFadeLinear}};
}

// Keeps stumbling on with bent knees, then goes down on the face.
Keys stumble_forwards() {
    // The stride and then its mirror image put one leg forward after the other, so the figure
    // takes a step while its trunk sinks.
    const Pose lurch = posed(stride(), {{"spine", {30, 0, 0}}, {"head", {10, 0, 15}}});
    const Pose sag = posed(mirrored(stride()), {{"spine", {40, 0, 0}},
                                                {"arm_l", {-30, 0, 0}},
                                                {"arm_r", {-40, 0, 0}},
                                                {"shin_l", {60, 0, 0}},
                                                {"shin_r", {50, 0, 0}}});
    // Keeps the bent knees and trunk of sag; the pelvis tips over and the body moves 0.2 forwards.
    const Pose falling = posed(sag, {{"pelvis", {60, 0, 0}}}, {0, 0, 0.2});
    // The last two keys both fade in, so the drop gathers speed twice, first into the tilt and
    // then into the ground.
    return {{0, stance(), kFadeLinear},
            {200, lurch, kFadeInOut},
            {420, sag, kFadeInOut},
            {650, falling, kFadeIn},
            {900, lying_face(), kFadeIn}};
}

// Staggers on with arms flailing and topples forwards, turning.
Keys flail_forwards() {
    // Starts from the mirrored stride and goes on to the plain one, the reverse of
    // stumble_forwards, so the two deaths lead with different legs.
    const Pose flail = posed(mirrored(stride()), {{"spine", {-10, 0, 0}},
                                                  {"head", {-25, 0, 0}},
                                                  {"arm_l", {-150, 0, 40}},
                                                  {"arm_r", {-140, 0, -40}}});
    const Pose step = posed(
        stride(), {{"spine", {20, 10, 0}}, {"arm_l", {-100, 0, 50}}, {"arm_r", {-60, 0, -50}}});
    // The pelvis turns about all three axes, which makes the figure topple askew instead of
    // straight ahead.
    const Pose falling = posed(step, {{"pelvis", {50, 15, -25}}}, {0, 0, 0.2});
    // Changes the pelvis and head of the shared lying pose, so this death ends differently from
    // the other one that falls on the face.
    const Pose down = posed(lying_face(), {{"pelvis", {90, -4, 25}}, {"head", {10, 55, 0}}});
    return {{0, stance(), kFadeLinear},
            {250, flail, kFadeOut},
            {500, step, kFadeInOut},
            {750, falling, kFadeIn},
            {1000, down, kFadeIn}};
}

// Reels to the side, head lolling, arms out; then back to the stance.
Keys startled_side() {
    // The spine leans to one side and the head rolls to the other, with the left leg set outwards.
    const Pose reel = posed(stance(), {{"spine", {5, 0, -15}},
                                       {"head", {-5, 0, 22}},
                                       {"arm_l", {-60, 0, 45}},
                                       {"arm_r", {-70, 0, -45}},
                                       {"thigh_l", {-8, 0, 12}}});
    // The counter-swing: spine and head lean the opposite way and the right leg moves out. It
    // starts from the stance, so the spread arms drop back on the way.
    const Pose back = posed(
        stance(), {{"spine", {8, 0, 12}}, {"head", {-10, 0, -18}}, {"thigh_r", {-4, 0, -12}}});
    // Each swing is smaller than the one before, down to a slight turn of the head, before the
    // stance is reached.
    return {{0, stance(), kFadeLinear},
            {200, reel, kFadeOut},
            {450, back, kFadeInOut},
            {700, posed(stance(), {{"head", {-12, -10, 5}}}), kFadeInOut},
            {1000, stance(), kFadeInOut}};
}

// Kicked in the stomach: doubles up, staggers back with arms up, recovers.
Keys knocked_back() {
    // The trunk bends at both spine and chest, so it curls over the stomach instead of folding at
    // one joint.
    const Pose doubled = posed(stance(), {{"spine", {35, 0, 0}},
                                          {"chest", {15, 0, 0}},
                                          {"head", {20, 0, 0}},
                                          {"arm_l", {-20, 0, 0}},
                                          {"arm_r", {-25, 0, 0}}});
    const Pose stagger = posed(stance(), {{"spine", {-12, 0, 0}},
                                          {"head", {-20, 0, 0}},
                                          {"arm_l", {-140, 0, 30}},
                                          {"arm_r", {-130, 0, -30}},
                                          {"thigh_r", {25, 0, -2}},
                                          {"shin_r", {20, 0, 0}}});
    // The doubling up takes only 100 ms, so it reads as the kick's impact. From there to the
    // stagger the left arm turns 120 degrees, which becomes six steps of 50 ms. The key at 650 ms
    // leans forwards again to catch the balance.
    return {
        {0, stance(), kFadeLinear},
        {100, doubled, kFadeOut},
        {400, stagger, kFadeInOut},
        {650,
         posed(stance(), {{"spine", {14, 0, 0}}, {"arm_l", {-60, 0, 0}}, {"arm_r", {-65, 0, 0}}}),
         kFadeInOut},
        {900, stance(), kFadeInOut}};
}

// Knocked down on one knee and back up.
Keys knocked_to_knee() {
    const Pose thrown = posed(stance(), {{"spine", {-25, 0, 0}},
                                         {"head", {-30, 0, 0}},
                                         {"arm_l", {-120, 0, 30}},
                                         {"arm_r", {-110, 0, -30}}});
    // The left leg is bent in front with its thigh raised, while the right shin folds by 110
    // degrees under the body. Zero turns are written out for the head and the left foot.
    const Pose knee = posed(stance(), {{"spine", {25, 0, 0}},
                                       {"head", {0, 0, 0}},
                                       {"arm_l", {-30, 0, 10}},
                                       {"arm_r", {-50, 0, -10}},
                                       {"thigh_l", {-70, 0, 4}},
                                       {"shin_l", {75, 0, 0}},
                                       {"foot_l", {0, 0, 0}},
                                       {"thigh_r", {10, 0, -4}},
                                       {"shin_r", {110, 0, 0}},
                                       {"foot_r", {30, 0, 0}}});
    // The key at 750 ms opens the right knee from 110 to 70 degrees and brings its thigh forwards,
    // so the figure pushes itself up instead of sliding straight into the stance.
    return {
        {0, stance(), kFadeLinear},
        {150, thrown, kFadeOut},
        {450, knee, kFadeInOut},
        {750,
         posed(knee, {{"spine", {15, 0, 0}}, {"shin_r", {70, 0, 0}}, {"thigh_r", {-20, 0, -4}}}),
         kFadeInOut},
        {1000, stance(), kFadeInOut}};
}

}  // namespace

// The case numbers must cover 1 to kZombieAnimationCount, which zombie_animation checks first. A
// number without a case gives an empty list, and zombie_mesh_animation rejects that with an error.
std::vector<DesignKey> zombie_motion(int32_t n) {
    switch (n) {
        case 1:
            return walk_cycle();
        case 2:
            return fall_backwards();
        case 3:
            return fall_to_knees();
        case 4:
            return fall_sideways();
        case 5:
            return startled_back();
        case 6:
            return attack();
        case 7:
            return stumble_forwards();
        case 8:
            return flail_forwards();
        case 9:
            return startled_side();
        case 10:
            return knocked_back();
        case 11:
            return knocked_to_knee();
        default:
            return {};
    }
}

}  // namespace umo::demo::actors
