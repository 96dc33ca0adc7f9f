// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// Copies of a hot loop for wider vector units, chosen when the program loads.

// Where the loader can choose among a function's copies (ELF's ifunc, which
// neither Windows' PE nor WebAssembly has), x86-64 gets AVX-512 and AVX2
// copies beside the baseline one. Each gives the same values; only the width
// of the vectors differs. AddressSanitizer does not take the resolvers.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__) && !defined(__SANITIZE_ADDRESS__)
#define TAVORLIN_VECTOR_CLONES __attribute__((target_clones("avx512f", "avx2", "default")))
#else
#define TAVORLIN_VECTOR_CLONES
#endif
