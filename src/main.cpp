#include "lifecycle/main_program.hpp"

int main() { quorvane::lifecycle::main_program(); }
