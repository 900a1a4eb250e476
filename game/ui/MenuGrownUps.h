// The grown-ups' corner, opened from the main menu past the parental gate: the player's saved age with
// steps down and up, whether adverts may be personalised (never below 13), the music and sound switches,
// and whether Cloud Jumper plays gently (on below seven until switched). Every change is saved at once
// and the advert requests follow it from the next one on.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/IMenu.h"

namespace herd {

class MenuGrownUps : public IMenu {
public:
    static constexpr const char* kConsentOn = "On";
    static constexpr const char* kConsentOff = "Off";

    // Set on the scene.
    hk::Ref<hk::Button> closeBtn, ageDownBtn, ageUpBtn, consentBtn, musicBtn, sfxBtn, gentleBtn;
    hk::Ref<hk::Text> ageTxt, consentTxt, gentleTxt;
    // The consent switch, and in its place below 13 the line that says it is never asked.
    hk::Ref<hk::GameObject> consentSwitch, childNote;
    hk::Ref<hk::Image> musicBtnImg, sfxBtnImg;
    // The switch pictures for each state.
    std::string musicMuted, musicNonMuted, sfxMuted, sfxNonMuted;

    // Shows what is saved now.
    void Show() override;

    void CloseOnClick();
    void AgeDownOnClick() { StepAge(-1); }
    void AgeUpOnClick() { StepAge(1); }
    void ConsentOnClick();
    void MusicOnClick();
    void SFXOnClick();
    void GentleOnClick();

protected:
    void Start() override;

private:
    void StepAge(int _by);
    void Refresh();
    // The ad manager, once it has settled what the adverts may be, takes the change for every request
    // from now on; before, it settles on the saved values when it gets there.
    void AdvertsFollow();
};

}  // namespace herd
