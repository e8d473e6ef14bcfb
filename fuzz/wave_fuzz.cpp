// The wave reader of the sounds (from the resource library and the player's own files): the
// format and the samples found in any bytes stay inside them.

// own
#include "platform/sound_output.h"

// std
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray wave(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    WaveFormat format;
    if (ParseWave(wave, format)) {
        if (format.dataOffset < 0 || format.dataSize < 0 || format.dataOffset + format.dataSize > wave.size())
            std::abort();
        format.DurationMs();
    }
    return 0;
}
