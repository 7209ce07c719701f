/*
 * Walks the chunks of a RIFF file, keeps the latest format chunk and, at the first data chunk,
 * mixes each frame down to one signed 16-bit sample. The format has to come before the data,
 * because the samples are read with whatever format has been met so far.
 */
#include "platform/sound/Wave.h"

#include "platform/sound/ByteCursor.h"

namespace zentrova {
namespace {

constexpr std::uint32_t PlainSamples = 1;
constexpr std::uint32_t HighestRate = 384000;

// One-byte samples are unsigned around 128, so 128 becomes 0 and 255 becomes 32512. Wider ones are
// signed with the low byte first, so skipping all but the last two bytes keeps the most
// significant 16 bits.
int ReadSample(ByteCursor& data, int width) {
    if (width == 1) return (data.Byte() - 128) * 256;
    data.Take(width - 2);
    return static_cast<std::int16_t>(data.LittleEndian(2));
}

std::optional<Wave> ReadSamples(ByteCursor format, ByteCursor data) {
    constexpr int derivedFields = 6;
    const std::uint32_t encoding = format.LittleEndian(2);
    const int channels = static_cast<int>(format.LittleEndian(2));
    const std::uint32_t rate = format.LittleEndian(4);
    format.Take(derivedFields);
    const int width = static_cast<int>(format.LittleEndian(2) / 8);
    if (encoding != PlainSamples || channels == 0 || width == 0 || rate == 0 || rate > HighestRate) return std::nullopt;

    // Only whole frames count: 10 bytes of 16-bit stereo give 10 / 2 / 2 = 2 samples.
    Wave wave{static_cast<int>(rate), std::vector<std::int16_t>(data.Remaining() / channels / width)};
    for (std::int16_t& sample : wave.Samples) {
        int sum = 0;
        for (int channel = 0; channel < channels; ++channel) sum += ReadSample(data, width);
        sample = static_cast<std::int16_t>(sum / channels);
    }
    return wave;
}

}  // namespace

std::optional<Wave> ReadWave(const Bytes& file) {
    ByteCursor cursor(file);
    if (cursor.Tag() != "RIFF") return std::nullopt;
    cursor.LittleEndian(4);
    if (cursor.Tag() != "WAVE") return std::nullopt;

    ByteCursor format({});
    while (cursor.Remaining() > 0) {
        const std::string_view tag = cursor.Tag();
        const ByteCursor chunk = cursor.Take(cursor.LittleEndian(4));
        if (tag == "data") return ReadSamples(format, chunk);
        if (tag == "fmt ") format = chunk;
        // A chunk of odd length is followed by a filler byte that its length leaves out.
        cursor.Take(chunk.Remaining() % 2);
    }
    return std::nullopt;
}

}  // namespace zentrova
