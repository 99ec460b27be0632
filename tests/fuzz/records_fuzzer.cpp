/*
 * Feeds arbitrary bytes to the binary formatter as each of the record types and aborts when an
 * accepted record does not come out the same after a second load. The initializer writes one valid
 * stream per record into the corpus directory, and the entry point for each input then passes its
 * bytes to TryAs for one type after another. Seeding, reading and writing share the formatter from
 * Formatter(), so the seeds use the same surrogates as the reads.
 */
#include <cstdlib>
#include <string>

#include "data/state/records.h"
#include "foundation/serialization/binary_formatter.h"
#include "foundation/serialization/file_io.h"

namespace {

/// The formatter that the save reads its records with.
const Kestrix::BinaryFormatter& Formatter() {
    // The static is built on the first call and serves every later input, so the cost is paid
    // once. Both surrogates are added before the formatter is made from them.
    static const Kestrix::BinaryFormatter formatter = [] {
        Kestrix::SurrogateSelector surrogates;
        surrogates.Add(Kestrix::Vector3SerializationSurrogate());
        surrogates.Add(Kestrix::Vector2SerializationSurrogate());
        return Kestrix::BinaryFormatter(surrogates);
    }();
    return formatter;
}

/// Whatever is accepted must also survive being saved and loaded again.
template <class T>
void TryAs(std::span<const std::uint8_t> stream) {
    std::optional<T> value;
    // Only the formatter's own error counts as a refusal. Another exception type leaves the
    // function and ends the run as a finding.
    try {
        value = Formatter().Deserialize<T>(stream);
    } catch (const Kestrix::SerializationError&) {
        return;
    }
    const std::vector<std::uint8_t> written = Formatter().Serialize(value);
    // Bytes are compared rather than records, so T needs no equality operator. The second load
    // stands outside the try block: a formatter that refuses its own output fails too.
    if (Formatter().Serialize(Formatter().Deserialize<T>(written)) != written) std::abort();
}

template <class T>
void Keep(const std::string& corpus, const char* name, const T& record) {
    Kestrix::FileIo::WriteBytes(corpus + "/" + name, Formatter().Serialize(record));
}

}  // namespace

/// Each of the seven records, with a few entries of every kind, starts the corpus, which is the last argument.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string corpus = (*argv)[*argc - 1];
    StageRecord stages;
    // The key is given twice, once for the map and once for the entry's constructor; first->second
    // is then the entry just added.
    stages.DicStageProcess.try_emplace(100, 100).first->second.StarCount = 3;
    stages.DicStageProcess.try_emplace(2000, 2000).first->second.ClearType = StageClearType::Clear;
    PlayerRecord players;
    PlayerProgress& batter = players.DicPlayerProcess.try_emplace("CHA_2_1", "CHA_2_1").first->second;
    batter.Owned = 1;
    batter.DicCostumeData.try_emplace(2, 2).first->second.Owned = 1;
    PetRecord pets;
    pets.DicPetProcess.try_emplace("PET_1_1", "PET_1_1").first->second.CurrentExp = 1500;
    pets.DicPetProcess.at("PET_1_1").DicCostumeData.try_emplace(1, 1);
    BatRecord bats;
    bats.DicBatProcess.try_emplace("BAT_C_1", "BAT_C_1").first->second.CurrentSkillLevel = 3;
    BallRecord balls;
    balls.DicBallProcess.try_emplace("BaseballBomb", "BaseballBomb").first->second.Owned = 1;
    MonsterRecord monsters;
    monsters.DicMonsterProcess.try_emplace(100, 100).first->second.WantedType = 2;
    AchieveRecord achievements;
    achievements.DicAchieveProcess.try_emplace(1000, 1000, 2);
    Keep(corpus, "stages", stages);
    Keep(corpus, "players", players);
    Keep(corpus, "pets", pets);
    Keep(corpus, "bats", bats);
    Keep(corpus, "balls", balls);
    Keep(corpus, "monsters", monsters);
    Keep(corpus, "achievements", achievements);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> stream{data, size};
    // A seed made from one record type is also tried as the others, which exercises streams that
    // are well formed but of the wrong type.
    TryAs<StageRecord>(stream);
    TryAs<PlayerRecord>(stream);
    TryAs<PetRecord>(stream);
    TryAs<BatRecord>(stream);
    TryAs<BallRecord>(stream);
    TryAs<MonsterRecord>(stream);
    TryAs<AchieveRecord>(stream);
    return 0;
}
