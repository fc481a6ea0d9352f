#pragma once
// The generator's work: the header line and the 99 hours of event lines,
// written to standard output with an IoCheck after every line.

void WriteGeneratedTest();
