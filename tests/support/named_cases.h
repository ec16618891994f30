// SPDX-FileCopyrightText: 2026 The Orvane developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rows of a case table that each carry a name, so that a parameterised test
// lists, runs and reports every row as a test of its own.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace orvane_test {

// The first member of every row: letters, digits and "_" only.
struct Named {
    std::string name;
    friend std::ostream& operator<<(std::ostream& out, const Named& row) { return out << row.name; }
};

// The test name of a row, for INSTANTIATE_TEST_SUITE_P.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return info.param.name;
    }
};

}  // namespace orvane_test
