// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/wav_file.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

// Whether silence may be left as a hole: in a regular file that ends where we write (so nothing
// is behind the hole), not appended to, it reads as zeros and costs the disk nothing.
bool holesReadAsSilence(std::FILE* file)
{
    if (std::fflush(file) != 0)
        return false;
    const int fd = ::fileno(file);
    const int flags = ::fcntl(fd, F_GETFL);
    struct stat st {};
    if (flags < 0 || (flags & O_APPEND) || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return ::lseek(fd, 0, SEEK_CUR) == st.st_size;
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
    // Each stretch in one write: a silence is a run of zero bytes, the longest of them between
    // parts, or a hole where a pass follows it. The file always ends in written bytes.
    const std::vector<unsigned char> zeros(std::max(sound.edgeSilence, sound.silenceBetween) * 2, 0);
    const bool holes = holesReadAsSilence(file);
    auto put = [&](const unsigned char* bytes, std::size_t n) { return std::fwrite(bytes, 1, n, file) == n; };
    auto silence = [&](std::size_t samples) {
        return holes ? std::fseek(file, static_cast<long>(samples * 2), SEEK_CUR) == 0 : put(zeros.data(), samples * 2);
    };
    if (!silence(sound.edgeSilence))
        return false;
    for (int r = 0; r < sound.repeat; ++r) {
        if (r > 0 && !silence(sound.silenceBetween))
            return false;
        if (!put(pass.data(), pass.size()))
            return false;
    }
    return put(zeros.data(), sound.edgeSilence * 2);
}

} // namespace tastmod::sound
