// How a benchmark joins the rounds of `make bench`.
#pragma once

#include <functional>
#include <string>

/// What is timed, again and again.
using Step = std::function<void()>;

/// Registers the benchmark "work/side/variant" (the variants are those of Ratios). Before the step is timed in a round,
/// `prepare` does, untimed, what the step needs and the step's work once, and checks the side's answer; it throws when
/// the answer is wrong.
void Register(const std::string& work, const std::string& side, const std::string& variant,
              std::function<Step()> prepare);
