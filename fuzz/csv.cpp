// CSV tables read from a file.
#include "data/CSVParse.h"
#include "fuzz/FuzzSupport.h"

// Exercises both open calls on the same file. Column -1 and rows shorter than eight cells test
// out-of-range lookups; the 64-row cap bounds the time per run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::writeFile("table.csv", data, size);
    CSVParse table;
    if (table.openFile("table.csv")) {
        for (int row = 0; row < table.rowCount() && row < 64; ++row)
            for (int column = -1; column < 8; ++column)
                table.getData(row, column);
        table.findColsData(0, "1");
    }
    CSVParse second;
    second.openFile2("table.csv");
    return 0;
}
