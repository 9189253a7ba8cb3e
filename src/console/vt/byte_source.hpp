#pragma once

#include <optional>

namespace quorvane::console::terminal {

// Where the key decoder takes the terminal's input bytes from.
class ByteSource {
public:
    // Waits as long as it takes for the next byte. Gives nothing once the
    // input has ended (the terminal hung up), and also when an event of the
    // terminal (a return from a stop, a new size) ends the wait first;
    // has_ended tells the two apart.
    virtual std::optional<unsigned char> take() = 0;
    // The next byte only if it has already come: bytes that arrived together
    // with the one just taken.
    virtual std::optional<unsigned char> take_ready() = 0;
    // The next byte only if it is already there or comes within the short
    // pause that tells a key's own bytes from the next key.
    virtual std::optional<unsigned char> take_soon() = 0;
    // Gives back the byte just taken; the next take gives it again.
    virtual void put_back(unsigned char byte) = 0;
    virtual bool has_ended() const = 0;

protected:
    ~ByteSource() = default;
};

}  // namespace quorvane::console::terminal
