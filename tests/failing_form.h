// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Either toolkit's window with picture logic that can be made to fail.

#pragma once

#include "picture_parameters.h"

#include <stdexcept>

namespace tavorlin::test_support {

// Either toolkit's window, with picture logic that fails while `failing` is set.
template <typename Form>
class FailingForm : public Form {
public:
    bool failing = false;

protected:
    void generate(const PictureParameters& params) override
    {
        if (failing)
            throw std::runtime_error("Nicht genügend Speicher");
        Form::generate(params);
    }
};

} // namespace tavorlin::test_support
