// di1-make-bitmaps: turns the text sources of the display's pictures into
// BMP files and an embedded C++ source, and draws enlarged views for people.
//
//   di1-make-bitmaps --pictures resources/pictures.txt
//                    [--bmp-dir DIR]          101.bmp .. 105.bmp
//                    [--cpp FILE]             packed bits, defines di1::Picture
//                    [--preview DIR]          101.pgm .. 105.pgm, enlarged
//                    [--sample TEXT OUT.pgm]  TEXT's lines set in the glyphs
//                    [--scale N]              enlargement of the views (8)
//
// A mistake in a source prints "file:line: message" and writes nothing.

#include <cstdio>
#include <string>
#include <vector>

#include "resources/tools/source_reader.h"
#include "resources/tools/text_lines.h"
#include "resources/tools/writers.h"

namespace di1::bitmaps {
namespace {

struct Options {
  std::string pictures, bmpDir, cppFile, previewDir, sampleText, sampleOut;
  int scale = 8;
};

int Usage(const char* problem) {
  std::fprintf(stderr,
               "di1-make-bitmaps: %s\nusage: di1-make-bitmaps --pictures FILE [--bmp-dir DIR] "
               "[--cpp FILE] [--preview DIR] [--sample TEXT OUT.pgm] [--scale N]\n",
               problem);
  return 2;
}

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    std::string scale;
    bool ok = arg == "--pictures"  ? next(o.pictures)
              : arg == "--bmp-dir" ? next(o.bmpDir)
              : arg == "--cpp"     ? next(o.cppFile)
              : arg == "--preview" ? next(o.previewDir)
              : arg == "--sample"  ? next(o.sampleText) && next(o.sampleOut)
              : arg == "--scale"   ? next(scale)
                                   : false;
    if (!ok) return false;
    if (!scale.empty()) {
      std::optional<int> n = ParseInt(scale);
      if (!n || *n < 1 || *n > 32) return false;
      o.scale = *n;
    }
  }
  return !o.pictures.empty();
}

bool Written(bool ok, const std::string& path) {
  if (!ok) std::fprintf(stderr, "di1-make-bitmaps: cannot write %s\n", path.c_str());
  return ok;
}

int Run(const Options& o) {
  SourceErrors errors;
  std::vector<NamedPicture> pictures = ReadPictures(o.pictures, errors);
  std::optional<std::vector<std::string>> sample;
  if (!o.sampleText.empty()) {
    sample = ReadLines(o.sampleText);
    if (!sample) errors.Add(o.sampleText, 0, "cannot read the sample text");
  }
  if (errors.Any()) {
    for (const std::string& m : errors.messages) std::fprintf(stderr, "%s\n", m.c_str());
    return 1;
  }
  bool ok = true;
  for (const NamedPicture& p : pictures) {
    if (!o.bmpDir.empty()) {
      std::string path = o.bmpDir + "/" + std::to_string(p.number) + ".bmp";
      ok = Written(WriteBmp(p.canvas, path), path) && ok;
    }
    if (!o.previewDir.empty()) {
      std::string path = o.previewDir + "/" + std::to_string(p.number) + ".pgm";
      ok = Written(WritePreview(p, o.scale, path), path) && ok;
    }
    if (sample && p.number == 101) {
      ok = Written(WriteSample(p.canvas, *sample, o.scale, o.sampleOut), o.sampleOut) && ok;
    }
  }
  if (!o.cppFile.empty()) ok = Written(WritePictureSource(pictures, o.cppFile), o.cppFile) && ok;
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace di1::bitmaps

int main(int argc, char** argv) {
  di1::bitmaps::Options options;
  if (!di1::bitmaps::ParseOptions(argc, argv, options)) {
    return di1::bitmaps::Usage("missing or wrong arguments");
  }
  return di1::bitmaps::Run(options);
}
