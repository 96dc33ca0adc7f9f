// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Reading the command line and the environment for a platform to start on.

#include "display_check.h"

#include "form.h"

namespace tavorlin::qt {

namespace {

// The toolkit takes its option with one dash or two, its value as the next argument.
bool platformChosen(const QStringList& arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("-platform") || arg == QLatin1String("--platform"))
            return !arguments.at(i + 1).isEmpty();
    }
    return false;
}

// Quoted for a shell only when it has to be, so the usual case reads plainly.
QString shellWord(const QString& word)
{
    static const QString plain = QStringLiteral("+-./:=@_%,");
    bool safe = !word.isEmpty();
    for (const QChar c : word)
        safe = safe && (c.isLetterOrNumber() || plain.contains(c));
    if (safe)
        return word;
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

QString missingDisplayMessage(const QStringList& arguments, const QString& display,
                              const QString& waylandDisplay, const QString& platform)
{
    if (!display.isEmpty() || !waylandDisplay.isEmpty() || !platform.isEmpty() || platformChosen(arguments))
        return {};
    const QString program = arguments.isEmpty() || arguments.first().isEmpty()
                                ? QStringLiteral("tavorlin-bilder")
                                : arguments.first();
    return QString::fromUtf8(form::NoDisplayText).arg(program, shellWord(program));
}

} // namespace tavorlin::qt
