// SPDX-License-Identifier: GPL-3.0-or-later
// tastmod sound end to end: the WAV files the program writes, measured as a receiver would:
// the envelope, the carrier from its zero crossings, the phase by a least-squares fit, the steps
// from sample to sample. The decoding by a real modem program is sound_decoding_test.sh.
#include "app/figure_screen.h"
#include "app/process_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <pty.h>

namespace tastmod::test {
namespace {

// Runs the program's sound command as a child process, parses the WAV it writes and checks the
// samples against values worked out from the signals. SoundTest::sound hands the samples of one
// run to the tests, which locate a bit or symbol by counting from edgeSamples. They then measure
// it there with envelope, crossingFrequency or fittedPhase. Other tests compare whole sample
// vectors, and the last two look at exit status, error text and where the output goes. The runs
// made through sound share one file name in the test directory, so each overwrites the one before.
constexpr double pi = std::numbers::pi;
// The peak is about 29204, so the RMS of a steady full carrier, fullScale / sqrt(2), is about
// 20650.
constexpr double fullScale = 32767 * 0.8912509381337456;   // -1 dBFS
// Each file has this many zero samples before the first signal and after the last. The first
// signal sample is therefore also the origin for the phase fits.
constexpr std::size_t edgeSamples = 480;                      // 10 ms at 48000 a second

struct Wav {
    bool valid = false;
    int channels = 0, rate = 0, bits = 0;
    std::vector<double> samples;
};

// Reads a little-endian number, starting at its highest byte. The bytes 80 BB 00 00 give
// 0x0000BB80, which is 48000. The cast to unsigned char keeps bytes from 0x80 up from being
// sign-extended into the bits above them. The caller must make sure that the bytes lie within the
// string.
std::uint32_t le(const std::string& s, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// Accepts only a plain PCM file whose header is exactly 44 bytes, with nothing after the data. A
// header that fails the first test gives an invalid Wav without samples. One that fails only the
// byte rate or block size test still gets its samples, so callers have to look at valid.
Wav parseWav(const std::string& bytes)
{
    Wav w;
    // The length test comes first because the reads after it use fixed offsets. The RIFF size
    // counts everything after its first 8 bytes, the data size everything after the 44 of the
    // header.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        bytes.compare(36, 4, "data") != 0 || le(bytes, 4, 4) != bytes.size() - 8 || le(bytes, 16, 4) != 16 ||
        le(bytes, 20, 2) != 1 || le(bytes, 40, 4) != bytes.size() - 44)
        return w;
    w.channels = static_cast<int>(le(bytes, 22, 2));
    w.rate = static_cast<int>(le(bytes, 24, 4));
    w.bits = static_cast<int>(le(bytes, 34, 2));
    // Both derived fields must agree with the rate, channels and bits: 48000 Hz, mono, 16 bits
    // needs 96000 bytes a second and 2 bytes a frame.
    w.valid = le(bytes, 28, 4) == static_cast<std::uint32_t>(w.rate * w.channels * w.bits / 8) &&
              le(bytes, 32, 2) == static_cast<std::uint32_t>(w.channels * w.bits / 8);
    // The cast to a signed 16-bit value restores the sign, so FF FF becomes -1 and not 65535.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        w.samples.push_back(static_cast<std::int16_t>(le(bytes, at, 2)));
    return w;
}

struct SoundTest : CommandLineTest {
    // The samples of `tastmod sound ARGS -o file`; fails the test when it is no valid WAV.
    std::vector<double> sound(std::vector<std::string> args)
    {
        args.insert(args.begin(), "sound");
        args.insert(args.end(), {"-o", (dir / "s.wav").string()});
        Result r = run(args);
        // These checks don't stop the test, since a function that returns a value can't use the
        // ASSERT macros. After a failed run the vector may be empty, so a test that indexes into
        // it should check the size first.
        EXPECT_EQ(r.status, 0) << r.err;
        Wav w = parseWav(slurp(dir / "s.wav"));
        EXPECT_TRUE(w.valid && w.channels == 1 && w.bits == 16 && w.rate == 48000);
        return w.samples;
    }
};

// The RMS of the `window` samples centred on each sample.
std::vector<double> envelope(const std::vector<double>& s, std::size_t window)
{
    // sums[n] holds the squares of the first n samples, so the energy of a window is one
    // subtraction, however wide it is. The window should be even, because window / 2 samples are
    // taken on either side. Positions within half a window of the ends, or all of them in a short
    // input, stay 0.
    std::vector<double> sums(s.size() + 1, 0), rms(s.size(), 0);
    for (std::size_t n = 0; n < s.size(); ++n)
        sums[n + 1] = sums[n] + s[n] * s[n];
    for (std::size_t n = window / 2; n + window / 2 < s.size(); ++n)
        rms[n] = std::sqrt((sums[n + window / 2] - sums[n - window / 2]) / static_cast<double>(window));
    return rms;
}

// The carrier's frequency from the rising zero crossings in [from, to).
double crossingFrequency(const std::vector<double>& s, std::size_t from, std::size_t to, int rate)
{
    std::vector<double> crossings;
    // The crossing is placed between two samples by a straight line: -3 followed by 1 crosses 0.75
    // of a sample after the first. Without this the period would be known only to a whole sample.
    for (std::size_t n = from + 1; n < to; ++n)
        if (s[n - 1] < 0 && s[n] >= 0)
            crossings.push_back(static_cast<double>(n - 1) + s[n - 1] / (s[n - 1] - s[n]));
    if (crossings.size() < 2)
        return 0;
    // N crossings enclose N - 1 periods. Eleven of them spanning 480 samples at 48000 a second
    // give 10 * 48000 / 480 = 1000 Hz.
    return rate * static_cast<double>(crossings.size() - 1) / (crossings.back() - crossings.front());
}

// sin(2 pi f t + phase) fitted over [from, to), t counted from `origin`: the phase in degrees 0..360.
double fittedPhase(const std::vector<double>& s, std::size_t from, std::size_t to, std::size_t origin,
                   double hz, int rate)
{
    // Sums for the normal equations of a least-squares fit of a sin + b cos. Since n and origin
    // are unsigned, from must not lie before origin, or the difference would wrap.
    double ss = 0, cc = 0, sc = 0, ys = 0, yc = 0;
    for (std::size_t n = from; n < to; ++n) {
        double w = 2 * pi * hz * static_cast<double>(n - origin) / rate;
        double sn = std::sin(w), cs = std::cos(w);
        ss += sn * sn, cc += cs * cs, sc += sn * cs, ys += s[n] * sn, yc += s[n] * cs;
    }
    // The determinant is 0 when the range can't tell sine from cosine, for instance when it is
    // empty. The ranges used here cover at least two cycles.
    double det = ss * cc - sc * sc;
    double a = (ys * cc - yc * sc) / det, b = (yc * ss - ys * sc) / det;   // a sin + b cos
    // R sin(w + phase) has a = R cos(phase) and b = R sin(phase), hence atan2(b, a) with the
    // cosine part first.
    double degrees = std::atan2(b, a) * 180 / pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

// A jump in phase where the frequency changes would show as a step steeper than a continuous sine
// can make. At 2100 Hz and full amplitude that limit is about 8000, whereas a jump could span up
// to twice the amplitude.
TEST_F(SoundTest, FskKeepsItsPhaseFromSampleToSample)
{
    struct Case {
        std::vector<std::string> args;
        double highestHz;
    };
    const std::vector<Case> cases = {
        {{"fsk", "--part", "forward", "--signals", "01010101,10000001"}, 2100},
        {{"fsk", "--part", "forward600", "--signals", "10011001,10000001"}, 1700},
        {{"fsk", "--part", "back", "--signals", "01010101,10110010"}, 450},
        {{"fsk", "--signals", "01010101,10110010"}, 2100},
        {{"fsk", "--part", "back", "--slow", "--framing", "none", "--signals", "01010101,01010101"}, 450},
        {{"fsk", "--part", "forward", "--mapping", "itu", "--signals", "11001100,00000000"}, 2100},
    };
    for (const Case& c : cases) {
        std::vector<double> s = sound(c.args);
        ASSERT_GT(s.size(), 2 * edgeSamples);
        // The steepest step of a sine of the full amplitude, and a step of rounding.
        const double steepest = 2 * fullScale * std::sin(pi * c.highestHz / 48000) + 1.5;
        double largest = 0, peak = 0;
        for (std::size_t n = 1; n < s.size(); ++n) {
            largest = std::max(largest, std::abs(s[n] - s[n - 1]));
            peak = std::max(peak, std::abs(s[n]));
        }
        // args[2] is the part name in most cases, and the signals in the one that plays the page
        // without --part.
        EXPECT_LE(largest, steepest) << c.args[2];
        EXPECT_NEAR(peak, fullScale, fullScale * 0.02) << c.args[2];
        EXPECT_EQ(s.front(), 0);
        EXPECT_EQ(s.back(), 0);
    }
}

TEST_F(SoundTest, OokSwitchesTheCarrierAndBinaryAskFlipsItsSign)
{
    const std::string a = "10110010", b = "01101100";
    const std::size_t bit = 384;   // 48000 / 125
    std::vector<double> ook = sound({"ask", "--part", "ook", "--signals", a + "," + b});
    std::vector<double> ask = sound({"ask", "--part", "ask", "--signals", a + "," + b});
    ASSERT_EQ(ook.size(), 2 * edgeSamples + 8 * bit);
    ASSERT_EQ(ask.size(), ook.size());
    // 96 samples are two cycles of the 1000 Hz carrier, so the RMS is steady within a bit and does
    // not ripple with the wave.
    std::vector<double> rmsOok = envelope(ook, 96), rmsAsk = envelope(ask, 96);
    for (std::size_t k = 0; k < 8; ++k) {
        std::size_t start = edgeSamples + k * bit, middle = start + bit / 2;
        // The on-off part is keyed by signal A alone, the sign-flipping part further down by
        // signal B.
        if (a[k] == '1') {
            EXPECT_NEAR(rmsOok[middle], fullScale / std::sqrt(2), 100) << "OOK bit " << k + 1;
            // One carrier cycle, 48 samples, is left out at each end to keep the measurement clear
            // of the bit borders.
            EXPECT_NEAR(crossingFrequency(ook, start + 48, start + bit - 48, 48000), 1000, 5) << k + 1;
        } else {
            EXPECT_LT(rmsOok[middle], 1) << "OOK bit " << k + 1;
        }
        EXPECT_NEAR(rmsAsk[middle], fullScale / std::sqrt(2), 100) << "ASK bit " << k + 1;
        EXPECT_NEAR(crossingFrequency(ask, start + 48, start + bit - 48, 48000), 1000, 5) << k + 1;
        // The carrier's sign within the bit: positive for a 0, flipped for a 1.
        double phase = fittedPhase(ask, start + 48, start + bit - 48, edgeSamples, 1000, 48000);
        // Adding 90 moves the expected phases 0 and 180 to 90 and 270, away from the wrap. A fit
        // of 359 then reads 89 and counts as one degree off 0. A bit lasts 384 samples, 8 whole
        // cycles, so one origin serves all bits.
        EXPECT_NEAR(std::fmod(phase + 90, 360), b[k] == '1' ? 270 : 90, 3) << "ASK bit " << k + 1;
        // The flip is at the border: the whole cell on either side has one sign.
        if (k > 0 && b[k] != b[k - 1]) {
            double before = fittedPhase(ask, start - 96, start, edgeSamples, 1000, 48000);
            double after = fittedPhase(ask, start, start + 96, edgeSamples, 1000, 48000);
            // No unwrapping is needed: whether the unflipped phase reads 1 or 359, it is 179
            // degrees away from 180.
            EXPECT_NEAR(std::abs(before - after), 180, 3) << "ASK border before bit " << k + 1;
        }
    }
}

TEST_F(SoundTest, Dcf77DropsToAQuarterForATenthOrAFifthOfEachSecond)
{
    // Signal C: bit 1 of A, bit 2 of B, bit 3 of A, ...
    const std::string a = "10100011", b = "11010110", c = "11110110";
    std::vector<double> s = sound({"ask", "--part", "dcf77", "--signals", a + "," + b});
    ASSERT_EQ(s.size(), 2 * edgeSamples + 8 * 48000);
    std::vector<double> rms = envelope(s, 96);
    for (std::size_t k = 0; k < 8; ++k) {
        std::size_t start = edgeSamples + k * 48000;
        // Half a second in, the carrier is back at full strength for either bit value. The reduced
        // level is taken at 50 ms, inside even the shorter drop of 100 ms.
        double full = rms[start + 24000];
        double reduced = rms[start + 2400];
        EXPECT_NEAR(full, fullScale / std::sqrt(2), 100);
        EXPECT_NEAR(reduced / full, 0.25, 0.02) << "second " << k + 1;
        // The drop ends where the envelope passes half way from the quarter to the full carrier.
        std::size_t n = start + 2400;
        while (n < start + 48000 && rms[n] < (full + reduced) / 2)
            ++n;
        // The tolerance of 0.002 s is 96 samples, the width of the envelope's window, which smears
        // the edge.
        double seconds = static_cast<double>(n - start) / 48000;
        EXPECT_NEAR(seconds, c[k] == '1' ? 0.2 : 0.1, 0.002) << "second " << k + 1;
        // For a 1 this range begins inside the drop, which lasts to sample 9600. The level does
        // not matter here, as zero crossings don't depend on amplitude.
        EXPECT_NEAR(crossingFrequency(s, start + 6000, start + 40000, 48000), 1000, 1) << k + 1;
    }
}

TEST_F(SoundTest, QpskSymbolsHaveThePagesPhases)
{
    // Bit pairs 00, 10, 11, 01 and again in another order: 45, 135, 225, 315 degrees.
    const std::string a = "01100110", b = "00111001";
    const double phases[] = {45, 135, 225, 315};
    for (bool slow : {false, true}) {
        std::vector<std::string> args{"qpsk", "--signals", a + "," + b};
        if (slow)
            args.push_back("--slow");
        std::vector<double> s = sound(args);
        // At 1800 Hz a symbol holds 3 whole cycles in 80 samples, or 180 in 4800. The carrier
        // therefore returns to the same phase at each symbol start, and edgeSamples can be the
        // origin for all of them.
        const std::size_t symbol = slow ? 4800 : 80;
        ASSERT_EQ(s.size(), 2 * edgeSamples + 8 * symbol);
        for (std::size_t k = 0; k < 8; ++k) {
            int pair = (a[k] - '0') * 2 + (b[k] - '0');   // 00, 01, 10, 11
            // The phases follow the order 00, 10, 11, 01 and not the binary one. Symbol 2 has A =
            // 1 and B = 0, so pair is 2, which selects entry 1, 135 degrees.
            double expected = phases[pair == 0 ? 0 : pair == 2 ? 1 : pair == 3 ? 2 : 3];
            std::size_t start = edgeSamples + k * symbol;
            double phase = fittedPhase(s, start, start + symbol, edgeSamples, 1800, 48000);
            // remainder brings the difference into -180..180, so angles on either side of 0
            // compare as close.
            double off = std::remainder(phase - expected, 360.0);
            EXPECT_LE(std::abs(off), 3) << "symbol " << k + 1 << (slow ? " slow" : "");
        }
    }
}

TEST_F(SoundTest, PartsPlayInOrderWithHalfASecondBetweenAndRepeat)
{
    const std::string signals = "10110010,01101100";
    std::vector<double> ook = sound({"ask", "--part", "ook", "--signals", signals});
    std::vector<double> ask = sound({"ask", "--part", "ask", "--signals", signals});
    std::vector<double> dcf = sound({"ask", "--part", "dcf77", "--signals", signals});
    std::vector<double> all = sound({"ask", "--signals", signals, "--repeat", "2"});
    // Cuts the leading and trailing zeros off a single part. In the joined file they appear just
    // once, at the very start and end.
    auto body = [](const std::vector<double>& s) {
        return std::vector<double>(s.begin() + edgeSamples, s.end() - edgeSamples);
    };
    std::vector<double> silence(24000, 0), expected(edgeSamples, 0);
    for (int pass = 0; pass < 2; ++pass) {
        // The gap between two passes is the same half second as between parts, and none follows
        // the last pass.
        if (pass > 0)
            expected.insert(expected.end(), silence.begin(), silence.end());
        for (const auto* part : {&ook, &ask, &dcf}) {
            if (part != &ook)
                expected.insert(expected.end(), silence.begin(), silence.end());
            std::vector<double> b = body(*part);
            expected.insert(expected.end(), b.begin(), b.end());
        }
    }
    expected.insert(expected.end(), edgeSamples, 0);
    // The samples must match exactly, so a part may not sound different for coming after another.
    // EXPECT_TRUE keeps a mismatch from printing the long vectors.
    EXPECT_TRUE(all == expected) << all.size() << " samples, expected " << expected.size();
}

TEST_F(SoundTest, SlowKeysTenBitsASecondAndTheRateSetsTheHeader)
{
    // The bare eight bits at 10 a second on both channels: 0.8 s of line.
    Result r = run({"sound", "fsk", "--slow", "--framing", "none", "--signals", "10110010,01101100",
                    "--sample-rate", "8000", "-o", (dir / "s.wav").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    Wav w = parseWav(slurp(dir / "s.wav"));
    EXPECT_TRUE(w.valid);
    EXPECT_EQ(w.rate, 8000);
    // 10 ms of edge at 8000 a second is 80 samples, and 0.8 s of line is 6400. The test calls run
    // itself because sound insists on 48000.
    EXPECT_EQ(w.samples.size(), 80 + 6400 + 80u);
}

TEST_F(SoundTest, RandomSignalsAreThoseTheFigureShowsAtTheStartTime)
{
    const FigurePage* page = nullptr;
    for (const FigurePage& p : figurePages())
        if (p.name == "qpsk")
            page = &p;
    ASSERT_NE(page, nullptr);
    FigureShot shot;
    shot.page = page;
    shot.scheme = &startScheme;
    // 10:17:03 as seconds of the day is 37023, the same moment that --start-time names below.
    shot.startOfDaySeconds = 10 * 3600 + 17 * 60 + 3;
    Screen screen;
    FigureSignals shown;
    std::string error;
    ASSERT_TRUE(makeFigureScreen(shot, screen, error, &shown)) << error;
    EXPECT_EQ(sound({"qpsk", "--start-time", "10:17:03"}), sound({"qpsk", "--signals", shown.a + "," + shown.b}));
}

TEST_F(SoundTest, BadArgumentsAreOneLineStatus2AndNoFile)
{
    const std::vector<std::vector<std::string>> cases = {
        {"ask", "--part", "line"},          // a part of another page
        {"fsk", "--part", "qpsk"},
        {"fsk", "--sample-rate", "0"},
        {"fsk", "--sample-rate", "7999"},
        {"fsk", "--sample-rate", "192001"},
        {"fsk", "--sample-rate", "+48000"},
        {"fsk", "--repeat", "0"},
        {"fsk", "--repeat", "1001"},
        {"fsk", "--mapping", "v23"},
        {"fsk", "--framing", "8e1"},
        {"fsk", "--signals", "1011001,01101100"},
        {"fsk", "--start-time", "25:00:00"},
        {"menu"},
        {"fsk", "--slow=yes"},
        {"fsk", "--part"},
        {"fsk", "--part", "line", "--part", "back"},
        {},
    };
    for (std::vector<std::string> args : cases) {
        std::string shown;
        for (const auto& a : args)
            shown += a + " ";
        args.insert(args.begin(), "sound");
        // A trailing --part has to stay last to be missing its value, so no -o is added after it.
        if (args.size() == 1 || args.back() != "--part")
            args.insert(args.end(), {"-o", (dir / "bad.wav").string()});
        Result r = run(args);
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << shown << r.err;
        EXPECT_EQ(r.err.rfind("tastmod: sound: ", 0), 0u) << shown << r.err;
        EXPECT_FALSE(fs::exists(dir / "bad.wav")) << shown;
    }
    // Without -o there is nowhere to write.
    Result r = run({"sound", "fsk"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(temporaryFiles().empty());
}

TEST_F(SoundTest, StandardOutputTakesTheFileButATerminalIsRefused)
{
    Result redirected = run({"sound", "qpsk", "--signals", "10110010,01101100", "-o", "-"});
    EXPECT_EQ(redirected.status, 0) << redirected.err;
    EXPECT_TRUE(parseWav(redirected.out).valid);
    const std::vector<double> samples = sound({"qpsk", "--signals", "10110010,01101100"});
    EXPECT_EQ(parseWav(redirected.out).samples, samples);
    // Silences are the same zeros through a pipe and appended to a file.
    const std::string file = slurp(dir / "s.wav");
    const fs::path target = dir / "through.wav";
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The parent's own copy of the write end must be closed before the loop reads, because read
    // reports the end only once no write end is open.
    pid_t pid = start({"sound", "qpsk", "--signals", "10110010,01101100", "-o", "-"}, ends[1]);
    ::close(ends[1]);
    std::string piped;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        piped.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    // Waiting comes after the pipe is drained. A child blocked on a full pipe would never exit.
    int raw = waitFor(pid);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    EXPECT_TRUE(piped == file);
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the program appends to it.
    std::ofstream(target, std::ios::binary) << "before";
    Result r = run({"sound", "qpsk", "--signals", "10110010,01101100", "-o", "-"}, "", ">>" + quote(target.string()));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(slurp(target) == "before" + file);

    int controller = -1, terminal = -1;
    ASSERT_EQ(::openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    // Both spellings lead to the same terminal, so the refusal can't depend on the name "-" alone.
    for (const char* path : {"-", "/dev/stdout"}) {
        pid_t pid = start({"sound", "qpsk", "--signals", "10110010,01101100", "-o", path}, terminal);
        ASSERT_GT(pid, 0);
        int raw = waitFor(pid);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << path;
        std::string err = slurp(dir / "stderr");
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("terminal"), std::string::npos) << err;
    }
    ::close(terminal);
    // Nothing reached the terminal.
    ::fcntl(controller, F_SETFL, O_NONBLOCK);
    char byte = 0;
    // The controller was made non-blocking so that this read returns at once. A single byte
    // written to the terminal would make it return 1.
    EXPECT_LE(::read(controller, &byte, 1), 0);
    ::close(controller);
}

} // namespace
} // namespace tastmod::test
