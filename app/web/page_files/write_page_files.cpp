// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// usage: write_page_files FOLDER TEMPLATE...   each template, filled from the table, into FOLDER
//        write_page_files --json               the values the templates name, for the page's tests

#include "page_files.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace page = tavorlin::page_files;

namespace {

// The build's command-line tool around the page_files functions. Given a folder and templates, it
// takes each template in turn, finds its language by its name, fills it and writes the result
// under the same name into the folder. With --json it reads no template and prints the values of
// all three languages as one JSON object. It exits with 0 when done, 1 when a template fails and 2
// for wrong arguments.
std::string jsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

void printJson()
{
    const std::pair<const char*, page::Language> languages[] = {
        {"html", page::Language::Html}, {"css", page::Language::Css}, {"script", page::Language::Script}};
    std::string json = "{";
    for (const auto& [key, language] : languages) {
        // The text is longer than its opening brace from the second language on, and only then
        // needs a comma first.
        json += std::string(json.size() > 1 ? ",\n " : "") + jsonString(key) + ": {";
        const char* separator = "";
        for (const auto& [name, value] : page::values({}, language)) {
            json += separator + jsonString(name) + ": " + jsonString(value);
            separator = ", ";
        }
        json += "}";
    }
    std::printf("%s}\n", json.c_str());
}

std::string read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    // Stream buffer iterators take every byte, white space and line ends included.
    return {std::istreambuf_iterator<char>(in), {}};
}

void write(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Flushing here brings a failed write, such as on a full disk, to light; the destructor would
    // close the file without reporting it.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--json") {
        printJson();
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER TEMPLATE... | --json\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string path = argv[i];
        // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path is
        // the name.
        const std::string name = path.substr(path.find_last_of('/') + 1);
        try {
            const page::Language language = page::languageOf(name);
            // The text is filled before write opens the output, so a template that fails leaves an
            // earlier output as it was. Files written for the templates before it stay.
            write(folder + '/' + name, page::fill(read(path), page::values({}, language), language));
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), failure.what());
            return 1;
        }
    }
    return 0;
}
