/*
 * Runs an emitter and its particles. `Restart` only resets the clocks; the next `OnAnimate` notes
 * the emitter's place, seeds the random stream and prewarms if asked. Each `Simulate` then ages
 * and moves the living, removes the dead and, while `playing_`, lets `Emit` work out how many
 * `Spawn` calls are due. `Draw` changes no particle: sway, spin, size and colour are worked out
 * from age, and positions are blended between two ticks. Ending the emission leaves `particles_`
 * alone, so an effect can outlive `playing_`.
 */
#include "engine/particles/particle_system.h"

#include <bit>

#include "engine/core/clock.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

/// An emitter that goes further than this in a tick, in its own units, was put there and leaves no wake.
constexpr float kJumpUnits = 8;

Vec2 Heading(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

std::vector<Ref<ParticleSystem>> SystemsIn(Object* effect) {
    // A null effect gives an empty list, so the static functions do nothing with it and
    // `IsAliveIn` answers false.
    if (!effect) return {};
    return effect->GetComponentsInChildren<ParticleSystem>(Search::All);
}

}  // namespace

void ParticleSystem::Describe(Schema& schema) {
    // The base would read `image` and `color` as single values, and here they are lists.
    std::optional<int> order = DrawOrder();
    DESCRIBE_FIELDS(order);
    SetDrawOrder(order);
    style_.Describe(schema);
    DESCRIBE_FIELDS(autoPlay_, emitting_, unscaled_);
    DESCRIBE_METHOD(Play);
    DESCRIBE_METHOD(Stop);
    if (!schema.Element()) return;
    for (const std::string& name : style_.image) {
        if (const Picture* picture = Picture::Find(name)) pictures_.push_back(picture);
    }
}

void ParticleSystem::OnEnable() {
    if (autoPlay_) Restart();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::PlayIn(Object* effect) {
    for (const auto& system : SystemsIn(effect)) system->Restart();
}

void ParticleSystem::StopIn(Object* effect) {
    for (const auto& system : SystemsIn(effect)) system->playing_ = false;
}

void ParticleSystem::ClearIn(Object* effect) {
    for (const auto& system : SystemsIn(effect)) system->particles_.clear();
}

bool ParticleSystem::IsAliveIn(Object* effect) {
    return std::ranges::any_of(SystemsIn(effect), [](const auto& system) {
        // `PlayIn` sets `playing_` without asking whether the system is enabled, so that flag
        // alone does not make an effect alive.
        return system->IsActiveAndEnabled() && (system->playing_ || !system->particles_.empty());
    });
}

void ParticleSystem::SetEmitting(bool emitting) {
    for (const auto& system : SystemsIn(GetObject())) system->emitting_ = emitting;
}

void ParticleSystem::Restart() {
    playing_ = true;
    // A delay of 0.5 starts the clock at -0.5, and `Emit` gives birth to nothing until it passes
    // 0.
    time_ = -style_.delay;
    nextBurst_ = 0;
    owed_ = 0;
    lastPosition_.reset();
}

void ParticleSystem::OnAnimate() {
    if (playing_ && !lastPosition_) {
        // Seeded here rather than at the start, since an effect is often started first and placed afterwards.
        lastPosition_ = Vec2(Position());
        random_ = RandomStream(random_.Next() ^ std::hash<std::string>()(Name()) ^ Clock::Ticks() ^
                               uint64_t{std::bit_cast<uint32_t>(lastPosition_->x + lastPosition_->y)} << 32);
        // Runs as many ticks as the longest life takes, so the effect appears already filled. The
        // emitter stands still meanwhile, so `perUnit` earns nothing here, and a delay uses up
        // part of this time.
        for (float warmed = 0; style_.prewarm && warmed < style_.life.most; warmed += Clock::kTickSeconds) {
            Simulate(Clock::kTickSeconds);
        }
    }
    Simulate(unscaled_ ? Clock::UnscaledDelta() : Clock::Delta());
}

void ParticleSystem::Simulate(float seconds) {
    // Exponential decay makes the drag independent of the step: two half steps multiply to the
    // same factor as a whole one.
    const float kept = std::exp(-style_.drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity.y -= style_.gravity * particle.unit * seconds;
        particle.velocity *= kept;
        particle.previous = particle.position;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    // Comes after the ageing and moving, so a newborn is first shown at its birthplace with age 0.
    if (playing_) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
    const Vec2 position = Position();
    // Stores the new place and takes the old one, so `back` points from here to where the emitter
    // was. `lastPosition_` must be set by now; `OnAnimate` sees to that before it simulates while
    // playing.
    Vec2 back = *std::exchange(lastPosition_, position) - position;
    const float unit = std::abs(GetObject()->WorldScale().y);
    float travelled = unit > 0 ? glm::length(back) / unit : 0;
    if (travelled > kJumpUnits) {
        travelled = 0;
        back = {};
    }

    time_ += seconds;
    if (time_ <= 0) return;
    // `nextBurst_` is 0 only until the first burst, so without `loop` there is just one. With
    // `loop` and a duration of 2, bursts come just after 0, 2 and 4 seconds.
    if (time_ > nextBurst_ && (style_.loop || nextBurst_ == 0)) {
        nextBurst_ += style_.duration;
        for (int count = RoundToInt(style_.burst.Draw(random_)); count > 0; --count) Spawn({});
    }
    // The rates rarely earn whole particles in a tick. At a rate of 30 and a step of 0.02 seconds,
    // the first tick earns 0.6 and spawns none; the second reaches 1.2, spawns one and carries 0.2
    // on.
    owed_ += style_.rate * seconds + style_.perUnit * travelled;
    const int count = static_cast<int>(owed_);
    owed_ -= count;
    // Spread along the tick's travel, or a fast emitter would leave clumps.
    for (int i = count - 1; i >= 0; --i) Spawn(back * (static_cast<float>(i) / count));

    const bool streams = style_.rate > 0 || style_.perUnit > 0;
    // With no rate to wait for, a single burst ends the emission in the very tick that fires it,
    // whatever the duration.
    if (!style_.loop && (!streams || time_ >= style_.duration)) playing_ = false;
}

void ParticleSystem::Spawn(Vec2 offsetInWorld) {
    if (!emitting_ || ParticleCount() >= style_.max) return;
    const float degrees = style_.direction + style_.spread * (random_.Value() - 0.5f);
    const Vec2 outwards = Heading(style_.radial ? degrees : random_.Range(0.0f, 360.0f));
    // One radius fills a disc; two make a ring between them.
    const Spread& circle = style_.circle;
    // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands at half
    // the radius, within which a quarter of the area lies.
    const float radius = circle.least == circle.most ? circle.most * std::sqrt(random_.Value()) : circle.Draw(random_);

    Particle particle;
    particle.position = outwards * radius + style_.box * Vec2{random_.Value() - 0.5f, random_.Value() - 0.5f};
    particle.velocity = Heading(degrees) * style_.speed.Draw(random_);
    particle.unit = 1;
    if (!style_.local) {
        const Object& object = *GetObject();
        particle.position = Vec2(object.ToWorld(Vec3(particle.position, 0))) + offsetInWorld;
        // The zero in the fourth place keeps the emitter's position out of the velocity; only its
        // rotation and scale apply.
        particle.velocity = object.WorldMatrix() * Vec4(particle.velocity, 0, 0);
        particle.unit = std::abs(object.WorldScale().y);
    }
    particle.previous = particle.position;
    particle.life = style_.life.Draw(random_);
    particle.size = style_.size.Draw(random_);
    particle.angle = style_.angle.Draw(random_);
    particle.spin = style_.spin.Draw(random_);
    particle.swayPhase = random_.Range(0.0f, 2 * kPi);
    if (!style_.color.empty()) particle.color = style_.color[random_.Range(0, static_cast<int>(style_.color.size()))];
    particle.picture = random_.Range(0, static_cast<int>(pictures_.size()));
    particles_.push_back(particle);
}

const Picture& ParticleSystem::PictureOf(const Particle& particle) const {
    if (pictures_.empty()) return Picture::White();
    const size_t count = pictures_.size();
    // Loops at a fixed pace whatever the life: at 10 frames a second with four pictures, an age of
    // 0.55 gives frame 5, which wraps to index 1.
    if (style_.fps > 0) return *pictures_[static_cast<size_t>(particle.age * style_.fps) % count];
    if (!style_.flipbook) return *pictures_[particle.picture];
    // Plays the book once over the life: with four pictures, 0.6 of the life gives 2.4, so index
    // 2. The cap keeps rounding near the end from running past the last picture.
    return *pictures_[std::min(static_cast<size_t>(particle.age / particle.life * count), count - 1)];
}

void ParticleSystem::Draw(Painter& painter) {
    // Local particles are kept in the emitter's units and follow it; the others were put into the
    // world at birth and need no further transform.
    const Affine space = style_.local ? painter.Transform() : Affine{};
    painter.SetAdditive(style_.additive);
    for (const Particle& particle : particles_) {
        const Picture& picture = PictureOf(particle);
        const float age = particle.age / particle.life;
        Vec2 position = Lerp(particle.previous, particle.position, painter.TickFraction());
        if (style_.sway.x != 0) {
            const float swing = std::sin(particle.swayPhase + particle.age * style_.sway.y * 2 * kPi);
            // Subtracting the sine of the starting phase makes the sway zero at age 0, so a
            // particle starts where it was born and not off to one side.
            position.x += style_.sway.x * particle.unit * (swing - std::sin(particle.swayPhase));
        }
        float angle = particle.angle + particle.spin * particle.age;
        if (style_.align || style_.stretch > 0) {
            angle += std::atan2(particle.velocity.y, particle.velocity.x) * kRadToDeg;
        }
        const float width = particle.size * particle.unit * style_.sizeOverLife.Evaluate(age);
        // Stretch lengthens only the x axis, which the angle above has just turned along the
        // velocity.
        const Vec2 size(width + glm::length(particle.velocity) * style_.stretch, width * style_.aspect);

        painter.SetTransform(space * Affine::Translation(position) * Affine::Rotation(angle) * Affine::Scale(size));
        const Color color = material_.color * particle.color * style_.fading.At(age);
        if (pictures_.empty()) {
            painter.DrawRect(picture, Rect::Around({}, {1, 1}), color);
        } else {
            // The frames of a book share the first one's scale, since each is cut to its own outline.
            const Picture& gauge = style_.flipbook || style_.fps > 0 ? *pictures_.front() : picture;
            painter.Draw(picture, color, 1 / gauge.box.width);
        }
    }
}
