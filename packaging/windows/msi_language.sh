#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
# SPDX-License-Identifier: MIT
# Gives an installer's summary the product's language: wixl writes 1033 (US English)
# there whatever the package says. The product's language is the one in its Property
# table (Product/@Language); subject, author, architecture and package code stay.
# Usage: msi_language.sh MSIINFO MSIBUILD MSI
set -euo pipefail
msiinfo=$1 msibuild=$2 msi=$3

summary=$("$msiinfo" suminfo "$msi")
field() { sed -n "s/^$1: //p" <<<"$summary"; }
language=$("$msiinfo" export "$msi" Property | tr -d '\r' | sed -n 's/^ProductLanguage\t//p')
template=$(field Template)
if [ -z "$language" ] || [ -z "$template" ]; then
    echo "$msi: no ProductLanguage or no template in its summary" >&2
    exit 1
fi
"$msibuild" "$msi" -s "$(field Subject)" "$(field Author)" "${template%%;*};$language" \
    "$(field 'Revision number (UUID)')"
