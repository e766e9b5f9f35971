// fails symbols: ^std::cout$
#include <iostream>

void breach() { std::cout << "x"; }
