// Names each case of a parameterised test after the row's name field.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace polinom::test_support {

struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

}  // namespace polinom::test_support
