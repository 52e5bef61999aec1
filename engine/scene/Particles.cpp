/*
 * Runs particle effects described by a definition file. The constructor takes the definition from
 * a process-wide store that prepare fills, or loads it, and read turns it into a picture, an
 * emission rate and value ranges. Each update emits, moves the particles and drops those past
 * their life; an effect set to remove itself leaves the tree once it has run dry. Painting maps
 * each particle's origin from the binding space into the node's own and adds one picture for it.
 */
#include "engine/scene/Particles.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/Zip.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10'000;
constexpr float kSameAsStart = -1;  // as a finishing size or radius
constexpr float kShortestLife = 0.01f;

Bytes decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    uint32_t bits = 0;
    int count = 0;
    for (char character : text) {
        const size_t digit = kDigits.find(character);
        // Padding, line breaks and other characters outside the alphabet are skipped.
        if (digit == std::string_view::npos) continue;
        bits = bits << 6 | digit;
        // Each digit brings six bits, and a byte goes out once eight are waiting, so four digits
        // give three bytes. For "TW" the digits 19 and 22 make 1238; shifted down by 4 that is 77,
        // the letter M.
        if ((count += 6) >= 8) bytes.push_back(bits >> (count -= 8));
    }
    return bytes;
}

std::string namedPictureOf(const Value& definition, const std::string& file) {
    return files::folderOf(file) + definition["textureFileName"].text();
}

// The file of its picture, unless the definition holds the picture itself and there is no such file.
std::optional<std::string> pictureFileOf(const Value& definition, const std::string& file) {
    std::string named = namedPictureOf(definition, file);
    if (definition.contains("textureImageData") && !files::exists(named)) return {};
    return named;
}

Ref<Frame> pictureOf(const Value& definition, const std::string& file) {
    if (const auto named = pictureFileOf(definition, file)) return Frame::fromFile(*named);

    const Bytes embedded = decodeBase64(definition["textureImageData"].text());
    // The embedded bytes may be compressed or not: if inflating fails, they are decoded as they
    // stand.
    auto image = Image::decode(zip::inflate(embedded).value_or(embedded));
    if (!image) {
        reportMissing(namedPictureOf(definition, file));
        return nullptr;
    }
    const auto texture = make<Texture>(std::move(*image));
    return make<Frame>(namedPictureOf(definition, file), texture, Rect{Vec2{}, texture->size()});
}

// The definitions read ahead, by full path.
struct Prepared : std::unordered_map<std::string, Value> {};

}  // namespace

Particles::Particles(const std::string& file) : file_(file), chance_(rng::fresh()) {
    const Prepared& prepared = processWide<Prepared>();
    if (const auto found = prepared.find(files::fullPath(file)); found != prepared.end()) {
        read(found->second);
    } else if (const Value definition = Value::load(file)) {
        read(definition);
    }
    setUpdating(true);
}

void Particles::prepare(const std::string& file) {
    const std::string path = files::fullPath(file);
    Prepared& prepared = processWide<Prepared>();
    // Calls are not counted, so one letGo undoes any number of them.
    if (prepared.contains(path)) return;
    const Value definition = Value::load(file);
    // A failed load is not stored, and a later call tries again.
    if (!definition) return;
    if (const auto picture = pictureFileOf(definition, file)) textureCache().prepare(*picture);
    prepared.emplace(path, definition);
}

void Particles::letGo(const std::string& file) {
    // Extracting keeps the definition alive in the handle, as it is still needed to find the
    // picture.
    const auto found = processWide<Prepared>().extract(files::fullPath(file));
    if (!found) return;
    if (const auto picture = pictureFileOf(found.mapped(), file)) textureCache().letGo(*picture);
}

void Particles::letGoOfAll() {
    processWide<Prepared>().clear();
}

// It leaves only when emission has ended and the last particle has died, so a negative duration
// keeps it in the tree.
Ref<Particles> Particles::once(const std::string& file) {
    Ref<Particles> particles = make<Particles>(file);
    particles->setRemovesSelf(true);
    return particles;
}

void Particles::read(const Value& definition) {
    constexpr int kGlOne = 1;
    const auto number = [&](const std::string& key) { return definition[key].toFloat(); };
    // Reads a pair such as "speed" and "speedVariance". Keys that do not follow this pattern are
    // spelled out below.
    const auto spread = [&](const std::string& key) { return Spread{number(key), number(key + "Variance")}; };

    picture_ = pictureOf(definition, file_);
    setAdditive(definition["blendFuncDestination"].toInt() == kGlOne);
    setPosition({number("sourcePositionx"), number("sourcePositiony")});
    orbits_ = definition["emitterType"].toInt() == 1;
    capacity_ = std::clamp(definition["maxParticles"].toInt(), 0, kMostParticles);
    duration_ = number("duration");
    gravity_ = {number("gravityx"), number("gravityy")};
    life_ = spread("particleLifespan");
    angle_ = spread("angle");
    speed_ = spread("speed");
    orbitSpeed_ = spread("rotatePerSecond");
    // The mean is zero because the source position has already become the node's own position.
    offsetX_ = {0, number("sourcePositionVariancex")};
    offsetY_ = {0, number("sourcePositionVariancey")};
    radial_ = {number("radialAcceleration"), number("radialAccelVariance")};
    tangential_ = {number("tangentialAcceleration"), number("tangentialAccelVariance")};

    // The loop counts on red, green, blue and alpha following one another in the enumeration.
    int quantity = kRed;
    for (const std::string channel : {"Red", "Green", "Blue", "Alpha"}) {
        courses_[quantity++] = {{number("startColor" + channel), number("startColorVariance" + channel)},
                                {number("finishColor" + channel), number("finishColorVariance" + channel)}};
    }
    courses_[kSize] = {spread("startParticleSize"), spread("finishParticleSize")};
    courses_[kSpin] = {spread("rotationStart"), spread("rotationEnd")};
    // An orbit starts at the maximum radius and ends at the minimum.
    courses_[kRadius] = {spread("maxRadius"), spread("minRadius")};

    // A short burst still lets all its particles out.
    const float period = duration_ > 0 ? std::min(duration_, life_.mean) : life_.mean;
    // With 100 particles and a mean life of 2 seconds this is 50 a second, about what keeps the
    // effect full. A duration of 0.5 raises it to 200, so that all 100 get out in time.
    perSecond_ = capacity_ / std::max(period, kShortestLife);
    particles_.reserve(capacity_);
}

void Particles::restart() {
    particles_.clear();
    elapsed_ = owed_ = 0;
    emitting_ = true;
    // Needed after a removal that cleaned up, which stops updates.
    setUpdating(true);
}

float Particles::sample(Spread spread) {
    // The random part runs from -1 to 1: a mean of 10 with a variance of 3 gives 7 to 13.
    return spread.mean + spread.variance * (2.0f * chance_() / chance_.max() - 1);
}

Transform Particles::toBindingSpace() const {
    // In world space, particles stay behind when the node moves; in the parent's, they move with
    // the parent. The identity ties them to the node.
    return binding_ == Binding::Free ? toWorld() : binding_ == Binding::Relative ? toParent() : Transform{};
}

void Particles::emit() {
    Particle particle{.origin = toBindingSpace().origin, .position = {sample(offsetX_), sample(offsetY_)}};
    particle.angle = toRadians(sample(angle_));
    particle.velocity = Vec2{std::cos(particle.angle), std::sin(particle.angle)} * sample(speed_);
    particle.radialAcceleration = sample(radial_);
    particle.tangentialAcceleration = sample(tangential_);
    particle.degreesPerSecond = sample(orbitSpeed_);
    particle.life = std::max(sample(life_), kShortestLife);
    for (int quantity = 0; quantity < kQuantities; ++quantity) {
        const auto& [start, finish] = courses_[quantity];
        // A particle that keeps its size or radius must reuse its own starting sample, as a second
        // one would differ.
        const bool stays = (quantity == kSize || quantity == kRadius) && finish.mean == kSameAsStart;
        particle.start[quantity] = sample(start);
        particle.finish[quantity] = stays ? particle.start[quantity] : sample(finish);
    }
    particles_.push_back(particle);
}

void Particles::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    if (orbits_) {
        particle.angle += toRadians(particle.degreesPerSecond) * seconds;
        // Angle and radius alone set the place, so the offset from emit, the velocity and gravity
        // have no effect here. Angle 0 and radius 50 give (-50, 0).
        particle.position = Vec2{std::cos(particle.angle), std::sin(particle.angle)} * -particle.now(kRadius);
        return;
    }
    // The lower bound avoids dividing by zero. A particle exactly at its origin gets a zero
    // direction, and only gravity acts on it.
    const Vec2 outward = particle.position / std::max(particle.position.length(), 1e-3f);
    const Vec2 acceleration = gravity_ + outward * particle.radialAcceleration +
                              Vec2{-outward.y, outward.x} * particle.tangentialAcceleration;
    particle.velocity += acceleration * seconds;
    particle.position += particle.velocity * seconds;
}

void Particles::update(float seconds) {
    if (emitting_) {
        // Fractions carry over between frames. At 50 a second and 60 frames a second, 0.83 is owed
        // after the first frame and nothing comes out; the second makes it 1.67, which emits one
        // and leaves 0.67.
        for (owed_ += perSecond_ * seconds; owed_ >= 1 && particles_.size() < capacity_; --owed_) emit();
        // While the effect is full the debt would grow, and then burst out as soon as particles
        // died.
        owed_ = std::min(owed_, 1.0f);
        elapsed_ += seconds;
        // A negative duration never ends; zero ends after one update.
        emitting_ = duration_ < 0 || elapsed_ < duration_;
    }
    for (Particle& particle : particles_) move(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removesSelf_ && !emitting_ && particles_.empty()) removeFromParent();
}

void Particles::paint(DrawList& list, const Transform& world, Colour colour) {
    if (!picture_) return;
    // Only the origin goes through this. Offset, size and spin apply in the node's own space, and
    // so turn and scale with it.
    const Transform fromBindingSpace = toBindingSpace().inverse();
    const Size picture = picture_->size();
    for (const Particle& particle : particles_) {
        const auto channel = [&](Quantity quantity) {
            // Variance can push a channel out of range: 1.2 is drawn as 255.
            return int(255 * std::clamp(particle.now(quantity), 0.0f, 1.0f));
        };
        const float size = std::max(0.0f, particle.now(kSize)), spin = toRadians(particle.now(kSpin));
        // Width and height are scaled separately to the same size, so a picture that is not square
        // is drawn square.
        Transform local{Vec2{std::cos(spin), -std::sin(spin)} * (size / picture.width),
                        Vec2{std::sin(spin), std::cos(spin)} * (size / picture.height)};
        // Taking off the turned and scaled centre puts the picture's middle, not its corner, on
        // the particle.
        local.origin =
            fromBindingSpace(particle.origin) + particle.position - local.direction(picture.centre());
        const Colour own{channel(kRed), channel(kGreen), channel(kBlue), channel(kAlpha)};
        addFrame(list, *picture_, world * local, (own * colour).premultiplied(), blend_);
    }
}

}  // namespace engine
