#include "Smoke.h"

int main(int argc, char** argv) { return smoke::runBenchmarks(argc, argv); }
