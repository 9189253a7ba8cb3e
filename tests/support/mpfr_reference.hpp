#pragma once

// MPFR as the second reference of the software extended value, beside the
// x87 unit: at the extended format's precision and exponent range, its
// result brought to the format's denormals with mpfr_subnormalize. MPFR has
// no signed not-a-number, so only finite operands are taken, and the faults
// are read from its flags: invalid when it made a not-a-number, division by
// zero and overflow as it reports them.

#include <mpfr.h>

#include "support/extended_differential.hpp"

namespace quorvane::testing_support {

inline bool is_finite(Bits80 x) { return (x.sign_and_exponent & 0x7fff) != 0x7fff; }

// The extended value exactly, as a 64-bit MPFR number.
inline void set_exactly(mpfr_t target, Bits80 x) {
    mpfr_set_ui_2exp(target, 0, 0, MPFR_RNDN);
    const int field = x.sign_and_exponent & 0x7fff;
    const int exponent = (field == 0 ? 1 : field) - 16383 - 63;
    mpfr_set_uj_2exp(target, x.significand, exponent, MPFR_RNDN);
    if ((x.sign_and_exponent & 0x8000) != 0) mpfr_neg(target, target, MPFR_RNDN);
}

struct Reference {
    long double value;
    unsigned faults;
};

inline unsigned faults_of_flags(bool made_nan) {
    unsigned faults = 0;
    if (made_nan) faults |= static_cast<unsigned>(numbers::ArithmeticFault::invalid_operation);
    if (mpfr_divby0_p()) faults |= static_cast<unsigned>(numbers::ArithmeticFault::division_by_zero);
    if (mpfr_overflow_p()) faults |= static_cast<unsigned>(numbers::ArithmeticFault::overflow);
    return faults;
}

// Rounds at the format's own exponent, with its denormals.
inline Reference reference_of(Operation operation, Bits80 a_bits, Bits80 b_bits) {
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    mpfr_t a, b, r;
    mpfr_inits2(64, a, b, r, static_cast<mpfr_ptr>(nullptr));
    set_exactly(a, a_bits);
    set_exactly(b, b_bits);
    mpfr_clear_flags();
    int ternary = 0;
    switch (operation) {
        case Operation::add: ternary = mpfr_add(r, a, b, MPFR_RNDN); break;
        case Operation::subtract: ternary = mpfr_sub(r, a, b, MPFR_RNDN); break;
        case Operation::multiply: ternary = mpfr_mul(r, a, b, MPFR_RNDN); break;
        default: ternary = mpfr_div(r, a, b, MPFR_RNDN); break;
    }
    ternary = mpfr_subnormalize(r, ternary, MPFR_RNDN);
    (void)ternary;
    const bool made_nan = mpfr_nan_p(r) != 0;
    Reference reference{made_nan ? 0.0L : mpfr_get_ld(r, MPFR_RNDN), faults_of_flags(made_nan)};
    mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    return reference;
}

inline Reference double_reference_of(Bits80 a_bits) {
    mpfr_t a, r;
    mpfr_init2(a, 64);
    mpfr_init2(r, 53);
    set_exactly(a, a_bits);
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_clear_flags();
    int ternary = mpfr_set(r, a, MPFR_RNDN);
    ternary = mpfr_check_range(r, ternary, MPFR_RNDN);
    mpfr_subnormalize(r, ternary, MPFR_RNDN);
    Reference reference{static_cast<long double>(mpfr_get_d(r, MPFR_RNDN)), faults_of_flags(false)};
    mpfr_clears(a, r, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
    return reference;
}

}  // namespace quorvane::testing_support
