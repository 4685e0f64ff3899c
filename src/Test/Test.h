#pragma once

class TDelphi;

// Shows the results of an object that the caller made and still owns.
// Returns once the user has closed the box.
void ProDelphi(TDelphi* obj);

// Makes its own object through CreateEx, shows its results and releases it.
void ProDelphi2();
