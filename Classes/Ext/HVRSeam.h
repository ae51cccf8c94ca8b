#pragma once

// The slot of a seam: the one object of a higher layer that implements it while it is shown, or
// null. The implementation attaches itself when it starts showing and detaches itself before it
// goes; a call through an empty slot does nothing. Main thread only.
//
//   class HVRCitySeam : public HVRSeam<HVRCitySeam> { public: virtual void hideBuildName() = 0; ... };
//   if (HVRCitySeam* city = HVRCitySeam::current()) city->hideBuildName();
template <class Seam>
class HVRSeam {
public:
    static Seam* current() { return s_current; }
    static void attach(Seam* implementation) { s_current = implementation; }
    // Empties the slot when it still holds that implementation (a newer one stays).
    static void detach(Seam* implementation) {
        if (s_current == implementation) s_current = nullptr;
    }

protected:
    HVRSeam() = default;
    ~HVRSeam() = default;

private:
    static inline Seam* s_current = nullptr;
};
