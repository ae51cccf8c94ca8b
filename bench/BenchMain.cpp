// Benchmarks register themselves; benchmark_main supplies main().
