// The peer of the tag scan benchmark: TagLib reads, for each file named on
// the command line, the seven values tunebarrow-cli info reads, and prints
// them as one JSON line, as `tunebarrow-cli info --raw` does.
#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <cstdio>
#include <string>

namespace {

void AppendJson(std::string& out, const char* key, const TagLib::String& value) {
    out += '"';
    out += key;
    out += "\":\"";
    for (const char c : value.to8Bit(true)) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    out += "\",";
}

TagLib::String NumberText(unsigned int number) { return number == 0 ? TagLib::String() : TagLib::String::number(number); }

}  // namespace

int main(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        const TagLib::FileRef file(argv[i]);
        const TagLib::Tag* tag = file.isNull() ? nullptr : file.tag();
        const TagLib::AudioProperties* properties = file.isNull() ? nullptr : file.audioProperties();
        line = '{';
        AppendJson(line, "Artist", tag ? tag->artist() : TagLib::String());
        AppendJson(line, "Title", tag ? tag->title() : TagLib::String());
        AppendJson(line, "Album", tag ? tag->album() : TagLib::String());
        AppendJson(line, "Year", tag ? NumberText(tag->year()) : TagLib::String());
        AppendJson(line, "Genre", tag ? tag->genre() : TagLib::String());
        AppendJson(line, "Track", tag ? NumberText(tag->track()) : TagLib::String());
        line += "\"Seconds\":" + std::to_string(properties ? properties->lengthInSeconds() : 0) + "}\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
