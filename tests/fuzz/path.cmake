# Dotted-path walker: arbitrary text read and written from a small object graph.
veldor_fuzz_target(path PathFuzz.cpp runtime)
