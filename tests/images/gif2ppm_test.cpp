// The converter as a user runs it: exit status, standard error and the PPM bytes.

#include "giftestutil.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

using namespace testgif;

namespace {

// The outcome of one converter run: its exit code (or -1 when it did not exit normally),
// everything it wrote to standard error, and the whole output file.
struct ToolRun {
    int status;
    std::string errors;
    std::string ppm;
};

// Writes the GIF to a temporary file, runs the converter through the shell with standard error
// sent to a third file, then reads both files back and deletes all three. An output file the
// converter never created reads back as an empty string, so failed runs compare cleanly.
ToolRun convert(const std::vector<std::uint8_t>& gif) {
    const auto dir = std::filesystem::temp_directory_path();
    // ctest runs each test as a process of its own, two at a time: the process id keeps their
    // files apart, where an unseeded std::rand() gave every process the same names.
    static int calls = 0;
    // Process 4242's third call, for instance, uses gif2ppm-in-4242-3.gif, gif2ppm-out-4242-3.ppm
    // and gif2ppm-err-4242-3.txt.
    const auto tag = std::to_string(::getpid()) + "-" + std::to_string(++calls);
    const auto in = dir / ("gif2ppm-in-" + tag + ".gif");
    const auto out = dir / ("gif2ppm-out-" + tag + ".ppm");
    const auto err = dir / ("gif2ppm-err-" + tag + ".txt");
    // The unnamed ofstream is flushed and closed at the end of this statement, so the file is
    // complete before the command runs.
    std::ofstream(in, std::ios::binary)
        .write(reinterpret_cast<const char*>(gif.data()), std::streamsize(gif.size()));
    const std::string command = std::string(GIF2PPM_PATH) + " '" + in.string() + "' '" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    auto slurp = [](const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(f)), {});
    };
    // WIFEXITED is false when a signal ended the process; -1 then can't be mistaken for any exit
    // code from 0 to 255.
    ToolRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(err), slurp(out)};
    for (const auto& p : {in, out, err})
        std::filesystem::remove(p);
    return run;
}

} // namespace

TEST(Gif2Ppm, writesEachPixelsPaletteColourAsBinaryPpm) {
    // Pixel indices 0 1 2 on row one and 3 3 0 on row two map through the four-entry table to
    // 1,2,3 4,5,6 7,8,9 250,251,252 250,251,252 1,2,3.
    auto file = simple(3, 2, 2, {0, 1, 2, 3, 3, 0});
    file.globalTable = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {250, 251, 252}};
    const ToolRun run = convert(write(file));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    const std::string want = std::string("P6\n3 2\n255\n") +
                             "\x01\x02\x03\x04\x05\x06\x07\x08\x09\xfa\xfb\xfc\xfa\xfb\xfc" +
                             std::string("\x01\x02\x03", 3);
    EXPECT_EQ(run.ppm, want);
}

TEST(Gif2Ppm, errorsExitOneAndCorruptedFramesStillConvert) {
    auto bad = write(simple(2, 2, 1, {0, 1, 1, 0}));
    // Byte 4 is the second digit of the version in the six-byte signature.
    bad[4] = '8'; // GIF88a
    const ToolRun failed = convert(bad);
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.errors, "Unknown GIF version\n");

    auto file = simple(4, 4, 1, std::vector<std::uint8_t>(16, 1));
    // The replacement data can't fill the 16 pixels. The converter must still exit 0, print one
    // "corrupted" line and write the full 4x4 image: an 11-byte header plus 16 pixels of 3 bytes.
    file.frames[0].rawData = packCodes({{4, 3}, {1, 3}});
    const ToolRun corrupted = convert(write(file));
    EXPECT_EQ(corrupted.status, 0);
    EXPECT_EQ(corrupted.errors, "corrupted\n");
    EXPECT_EQ(corrupted.ppm.size(), std::string("P6\n4 4\n255\n").size() + 16 * 3);
}
