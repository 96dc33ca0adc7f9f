// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Reads a program's version resource the way Explorer's Properties and Task Manager
// do, through the system's version API, and checks it names the expected version.
// Usage: version_info_test PROGRAM.exe VERSION

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// Checks one executable's version resource and reports through the exit code. The whole resource
// is loaded into one block, from which the fixed numbers and flags are compared first and then the
// strings of the first translation. Mismatches are counted here so that the later checks still
// run, while a structure that cannot be read ends the run at once with 1, and wrong usage with 2.
int failures = 0;

void fail(const wchar_t* what, const std::wstring& detail)
{
    std::wprintf(L"FAIL: %ls: %ls\n", what, detail.c_str());
    ++failures;
}

// VerQueryValueW hands back a pointer into the block, so the text is copied out as a string of its
// own. A missing entry and one of length 0 both come back empty, which the caller reports as
// missing.
std::wstring text(const std::vector<unsigned char>& block, const std::wstring& path)
{
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0)
        return {};
    return static_cast<const wchar_t*>(value);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::wprintf(L"usage: version_info_test PROGRAM.exe VERSION\n");
        return 2;
    }
    const std::wstring program = argv[1];
    const std::wstring version = argv[2];

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    if (size == 0) {
        std::wprintf(L"FAIL: %ls has no version resource (error %lu)\n", program.c_str(), GetLastError());
        return 1;
    }
    std::vector<unsigned char> block(size);
    if (!GetFileVersionInfoW(program.c_str(), 0, size, block.data())) {
        std::wprintf(L"FAIL: GetFileVersionInfoW on %ls (error %lu)\n", program.c_str(), GetLastError());
        return 1;
    }

    // The fixed part: what an installer compares.
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedLength = 0;
    // The length is tested before the signature, so no field is read from a structure that is too
    // short.
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedLength) ||
        fixedLength < sizeof(VS_FIXEDFILEINFO) || fixed->dwSignature != VS_FFI_SIGNATURE) {
        std::wprintf(L"FAIL: no fixed version part\n");
        return 1;
    }
    // Parts the version argument leaves out stay 0, so 1.2 is compared as 1.2.0.0.
    unsigned expected[4] = {0, 0, 0, 0};
    std::swscanf(version.c_str(), L"%u.%u.%u.%u", &expected[0], &expected[1], &expected[2], &expected[3]);
    const DWORD expectedMs = MAKELONG(expected[1], expected[0]);
    const DWORD expectedLs = MAKELONG(expected[3], expected[2]);
    const struct {
        const wchar_t* name;
        DWORD ms;
        DWORD ls;
    } numbers[] = {{L"file version", fixed->dwFileVersionMS, fixed->dwFileVersionLS},
                   {L"product version", fixed->dwProductVersionMS, fixed->dwProductVersionLS}};
    for (const auto& n : numbers) {
        wchar_t shown[64];
        std::swprintf(shown, 64, L"%u.%u.%u.%u", unsigned{HIWORD(n.ms)}, unsigned{LOWORD(n.ms)},
                      unsigned{HIWORD(n.ls)}, unsigned{LOWORD(n.ls)});
        std::wprintf(L"%ls: %ls\n", n.name, shown);
        if (n.ms != expectedMs || n.ls != expectedLs)
            fail(n.name, std::wstring(shown) + L", expected " + version);
    }
    if (fixed->dwFileType != VFT_APP)
        fail(L"file type", L"not an application");
    // A flag counts only if the mask marks its bit as valid.
    if ((fixed->dwFileFlags & fixed->dwFileFlagsMask & (VS_FF_DEBUG | VS_FF_PRERELEASE)) != 0)
        fail(L"file flags", L"marked as a debug or pre-release build");

    // The texts, in the table the program names first in its translation list, as
    // Explorer picks it.
    struct Translation {
        WORD language;
        WORD codePage;
    }* translations = nullptr;
    UINT translationsLength = 0;
    // The length is in bytes and must cover at least one entry, since the first is read below.
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations),
                        &translationsLength) ||
        translationsLength < sizeof(Translation)) {
        std::wprintf(L"FAIL: no translation list\n");
        return 1;
    }
    wchar_t table[64];
    // Language comes first, each number as four hex digits: 0x0409 and 0x04b0 give the key
    // 040904b0.
    std::swprintf(table, 64, L"\\StringFileInfo\\%04x%04x\\", unsigned{translations->language},
                  unsigned{translations->codePage});
    std::wprintf(L"string table: %ls\n", table);

    // The file name as shipped, whatever the path it was read from.
    std::wstring fileName = program.substr(program.find_last_of(L"\\/") + 1);
    const struct {
        const wchar_t* name;
        std::wstring expected; // empty: any text, but some
    } strings[] = {
        {L"FileDescription", {}},  {L"ProductName", L"Tavorlin-Bilder"}, {L"CompanyName", {}},
        {L"LegalCopyright", {}},   {L"OriginalFilename", fileName},      {L"InternalName", {}},
        {L"FileVersion", version}, {L"ProductVersion", version},
    };
    for (const auto& s : strings) {
        const std::wstring value = text(block, table + std::wstring(s.name));
        std::wprintf(L"%ls: %ls\n", s.name, value.c_str());
        // The comparison ignores case, so a file name differing only in capitals still matches.
        if (value.empty())
            fail(s.name, L"missing");
        else if (!s.expected.empty() && _wcsicmp(value.c_str(), s.expected.c_str()) != 0)
            fail(s.name, value + L", expected " + s.expected);
    }
    return failures == 0 ? 0 : 1;
}
