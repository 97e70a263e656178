#pragma once

// Tells the menu which exercise window each worksheet and variant opens.
void registreeroefeningen();
