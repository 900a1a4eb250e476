#include <cstdio>

int main() {
    std::puts("herdkeeper");
    return 0;
}
