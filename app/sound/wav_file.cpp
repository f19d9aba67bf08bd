// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/wav_file.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tastmod::sound {
namespace {

void put16(unsigned char*& p, std::uint32_t v)
{
    *p++ = static_cast<unsigned char>(v);
    *p++ = static_cast<unsigned char>(v >> 8);
}

void put32(unsigned char*& p, std::uint32_t v)
{
    put16(p, v & 0xFFFF);
    put16(p, v >> 16);
}

void putTag(unsigned char*& p, const char* tag)
{
    for (int i = 0; i < 4; ++i)
        *p++ = static_cast<unsigned char>(tag[i]);
}

bool writeSilence(std::size_t samples, std::FILE* file)
{
    static const std::array<unsigned char, 8192> zeros{};
    for (std::size_t left = samples * 2; left > 0;) {
        std::size_t n = std::min(zeros.size(), left);
        if (std::fwrite(zeros.data(), 1, n, file) != n)
            return false;
        left -= n;
    }
    return true;
}

} // namespace

bool writeWav(const Sound& sound, std::FILE* file)
{
    const auto dataBytes = static_cast<std::uint32_t>(sound.totalSamples() * 2);
    std::array<unsigned char, 44> header{};
    unsigned char* p = header.data();
    putTag(p, "RIFF");
    put32(p, 36 + dataBytes);
    putTag(p, "WAVE");
    putTag(p, "fmt ");
    put32(p, 16);   // the size of the format chunk
    put16(p, 1);    // PCM
    put16(p, 1);    // one channel
    put32(p, static_cast<std::uint32_t>(sound.sampleRate));
    put32(p, static_cast<std::uint32_t>(sound.sampleRate) * 2);   // bytes a second
    put16(p, 2);    // bytes a sample
    put16(p, 16);   // bits a sample
    putTag(p, "data");
    put32(p, dataBytes);
    if (std::fwrite(header.data(), 1, header.size(), file) != header.size())
        return false;
    // The pass in bytes once, written as often as it repeats.
    std::vector<unsigned char> pass(sound.pass.size() * 2);
    unsigned char* q = pass.data();
    for (std::int16_t s : sound.pass)
        put16(q, static_cast<std::uint16_t>(s));
    if (!writeSilence(sound.edgeSilence, file))
        return false;
    for (int r = 0; r < sound.repeat; ++r) {
        if (r > 0 && !writeSilence(sound.silenceBetween, file))
            return false;
        if (std::fwrite(pass.data(), 1, pass.size(), file) != pass.size())
            return false;
    }
    return writeSilence(sound.edgeSilence, file);
}

} // namespace tastmod::sound
