// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "form_rules.h"

#include "random_source.h"

#include <algorithm>
#include <limits>

namespace tavorlin {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::optional<int> integerIn(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > 1LL + std::numeric_limits<int>::max())
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

int clampedValue(long long value, const form::SpinEntry& spin)
{
    return static_cast<int>(std::clamp<long long>(value, spin.minimum, spin.maximum));
}

int spinValue(std::string_view text, const form::SpinEntry& spin)
{
    return integerIn(text).value_or(spin.minimum);
}

int steppedValue(std::string_view text, const form::SpinEntry& spin, int step)
{
    const int unit = (step > 0) - (step < 0);
    return clampedValue(static_cast<long long>(spinValue(text, spin)) + unit, spin);
}

std::optional<int> valueOnLeaving(std::string_view text, const form::SpinEntry& spin)
{
    // A text that is no integer reads as the minimum, which is in range: it stays.
    const int value = spinValue(text, spin);
    const int inRange = clampedValue(value, spin);
    if (value == inRange)
        return std::nullopt;
    return inRange;
}

PictureParameters generationParameters(std::string_view count, std::string_view width,
                                       std::string_view height, std::string_view whiteShare, int scheme)
{
    PictureParameters params;
    params.count = spinValue(count, form::Spin1);
    // Sizes as typed: the picture logic itself refuses those that make no picture.
    params.width = spinValue(width, form::Spin2);
    params.height = spinValue(height, form::Spin3);
    params.whiteShare = spinValue(whiteShare, form::Spin4);
    params.scheme = scheme;
    return params;
}

std::string errorBoxText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

std::string errorMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unbekannter Fehler";
    }
}

FormCore::FormCore(RandomSource& rng) : rng_(rng), picture_(rng) {}

void FormCore::FormCreate()
{
    rng_.seed(clockSeed());
    Button1Click();
}

PictureParameters FormCore::readParameters() const
{
    return generationParameters(spinText(form::Spin1), spinText(form::Spin2), spinText(form::Spin3),
                                spinText(form::Spin4), selectedScheme());
}

void FormCore::Button1Click()
{
    ++generations_;
    generate(readParameters());
    paintErrorShown_ = false;
}

std::exception_ptr FormCore::paintGeneration()
{
    try {
        Button1Click();
        return nullptr;
    } catch (...) {
        if (paintErrorShown_)
            return nullptr;
        paintErrorShown_ = true;
        return std::current_exception();
    }
}

void FormCore::generate(const PictureParameters& params) { picture_.Button1Click(params); }

std::uint32_t FormCore::clockSeed() const { return tavorlin::clockSeed(); }

} // namespace tavorlin
