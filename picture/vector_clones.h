// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// Copies of a hot loop for wider vector units, chosen on the processor it runs on.

// TAVORLIN_VECTOR_FUNCTION(result, name, (parameters), (arguments)) { body }
// defines `name` with `body`, compiled for x86-64 also with AVX2 (and, where
// the loader chooses, AVX-512) beside the baseline, the copy taken decided
// once by the processor. Every copy gives the same values; only the width of
// the vectors differs. Where the loader can choose (ELF's ifunc), the
// compiler makes the copies; Windows' PE has no ifunc, so the AVX2 copy is
// chosen by a test of the processor on the first call. AddressSanitizer does
// not take the loader's resolvers. Everywhere else, WebAssembly included,
// there is one copy.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__) && !defined(__SANITIZE_ADDRESS__)
#define TAVORLIN_VECTOR_FUNCTION(result, name, parameters, arguments)                                        \
    inline __attribute__((always_inline)) result name##Body parameters;                                      \
    __attribute__((target_clones("avx512f", "avx2", "default"))) result name parameters                      \
    {                                                                                                        \
        return name##Body arguments;                                                                         \
    }                                                                                                        \
    inline __attribute__((always_inline)) result name##Body parameters
#elif defined(__x86_64__) && defined(__GNUC__) && defined(_WIN32)
#define TAVORLIN_VECTOR_FUNCTION(result, name, parameters, arguments)                                        \
    inline __attribute__((always_inline)) result name##Body parameters;                                      \
    __attribute__((target("avx2"))) result name##Avx2 parameters { return name##Body arguments; }            \
    result name##Baseline parameters { return name##Body arguments; }                                        \
    result name parameters                                                                                   \
    {                                                                                                        \
        static const bool avx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));                     \
        return avx2 ? name##Avx2 arguments : name##Baseline arguments;                                       \
    }                                                                                                        \
    inline __attribute__((always_inline)) result name##Body parameters
#else
#define TAVORLIN_VECTOR_FUNCTION(result, name, parameters, arguments) result name parameters
#endif
